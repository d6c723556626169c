// The one paper table gives each program the papers it had: the designer its 70 names, numbers
// and sizes, the service its 17 named papers with their sizes and CUPS media names.
#include "designer/core/PaperSizes.h"
#include "format/PaperTable.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "tests/engines/EngineTestSupport.h"

#include <QtTest>

using namespace enginetest;

// Walks the paper table row by row and checks each paper from both sides: through the designer's
// lookup functions, and through print format records given to a service engine. The data function
// pairs a paper number with its expected name, size, service flag and CUPS media name, and the
// test body reads them back. One engine serves all the tests, so init resets it before each test
// function and each data row. Two further tests cover Custom, which has no size of its own, and
// names or numbers that match no paper.
class TestPaperTable : public QObject
{
    Q_OBJECT

private:
    // Shared by all test functions of this object. A page keeps its last paper until a later
    // record changes it, so a check that expects an untouched page depends on init having run just
    // before.
    TPrintReceiptHelper m_engine;

private slots:
    // QtTest calls this before each data row too, not just once per test function, so the rows of
    // namedPapers cannot see each other's page.
    void init()
    {
        m_engine.Initialize();
        // Built from empty arguments: the records here carry the alias x, which names no printer,
        // and AddPrintFormat is still expected to answer 1.
        m_engine.printerChoice().setCatalog(fakePrinters({}, {}));
    }

    // Every named paper: the designer's number, name and size as it showed them before the
    // table was shared, whether the service offers it, and the media name it sends to CUPS.
    void namedPapers_data()
    {
        // The columns must keep the names and C++ types that namedPapers fetches, and each row
        // below must stream its values in this order. The bare strings work because QtTest turns
        // them into QString for a QString column.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("lengthMm");
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("cupsMedia");
        // Number 0 is a paper of its own with the dimensions of A4, and it is not the same as
        // Custom, which has no size.
        QTest::newRow("Default") << 0 << "Default" << 210.0 << 297.0 << false << "";
        QTest::newRow("Letter") << 1 << "Letter" << 215.9 << 279.4 << false << "";
        QTest::newRow("LetterSmall") << 2 << "LetterSmall" << 215.9 << 279.4 << false << "";
        QTest::newRow("Tabloid") << 3 << "Tabloid" << 279.4 << 431.8 << false << "";
        QTest::newRow("Ledger") << 4 << "Ledger" << 431.8 << 279.4 << false << "";
        QTest::newRow("Legal") << 5 << "Legal" << 215.9 << 355.6 << false << "";
        QTest::newRow("Statement") << 6 << "Statement" << 139.7 << 215.9 << false << "";
        QTest::newRow("Executive") << 7 << "Executive" << 190.5 << 254.0 << false << "";
        QTest::newRow("A3") << 8 << "A3" << 297.0 << 420.0 << true << "A3";
        QTest::newRow("A4") << 9 << "A4" << 210.0 << 297.0 << true << "A4";
        // Same page and same CUPS media name as A4, yet a separate number and name: the service
        // must report A4Small as the page's paper, not A4.
        QTest::newRow("A4Small") << 10 << "A4Small" << 210.0 << 297.0 << true << "A4";
        QTest::newRow("A5") << 11 << "A5" << 148.0 << 210.0 << true << "A5";
        // Differs from B4ISO, number 42, by one millimetre in length: 354 against 353. Mixing up
        // the two rows would show in the size check.
        QTest::newRow("B4") << 12 << "B4" << 250.0 << 354.0 << true << "";
        QTest::newRow("B5") << 13 << "B5" << 182.0 << 257.0 << true << "";
        QTest::newRow("Folio") << 14 << "Folio" << 215.9 << 330.0 << false << "";
        QTest::newRow("Quarto") << 15 << "Quarto" << 215.9 << 275.1 << false << "";
        QTest::newRow("qr10X14") << 16 << "qr10X14" << 254.0 << 355.6 << false << "";
        QTest::newRow("qr11X17") << 17 << "qr11X17" << 279.4 << 431.8 << false << "";
        QTest::newRow("Note") << 18 << "Note" << 215.9 << 279.4 << false << "";
        QTest::newRow("Env9") << 19 << "Env9" << 98.4 << 225.4 << false << "";
        QTest::newRow("Env10") << 20 << "Env10" << 104.8 << 241.3 << false << "";
        QTest::newRow("Env11") << 21 << "Env11" << 114.3 << 263.5 << false << "";
        QTest::newRow("Env12") << 22 << "Env12" << 120.7 << 279.4 << false << "";
        QTest::newRow("Env14") << 23 << "Env14" << 127.0 << 292.1 << false << "";
        QTest::newRow("CSheet") << 24 << "CSheet" << 431.8 << 558.8 << false << "";
        QTest::newRow("DSheet") << 25 << "DSheet" << 558.8 << 863.6 << false << "";
        QTest::newRow("ESheet") << 26 << "ESheet" << 863.6 << 1118.0 << false << "";
        QTest::newRow("EnvDL") << 27 << "EnvDL" << 110.0 << 220.0 << false << "";
        QTest::newRow("EnvC5") << 28 << "EnvC5" << 162.0 << 229.0 << false << "";
        QTest::newRow("EnvC3") << 29 << "EnvC3" << 324.0 << 458.0 << false << "";
        QTest::newRow("EnvC4") << 30 << "EnvC4" << 229.0 << 324.0 << false << "";
        QTest::newRow("EnvC6") << 31 << "EnvC6" << 114.0 << 162.0 << false << "";
        QTest::newRow("EnvC65") << 32 << "EnvC65" << 114.0 << 229.0 << false << "";
        QTest::newRow("EnvB4") << 33 << "EnvB4" << 250.0 << 353.0 << false << "";
        QTest::newRow("EnvB5") << 34 << "EnvB5" << 176.0 << 250.0 << false << "";
        QTest::newRow("EnvB6") << 35 << "EnvB6" << 176.0 << 125.0 << false << "";
        QTest::newRow("EnvItaly") << 36 << "EnvItaly" << 110.0 << 230.0 << false << "";
        QTest::newRow("EnvMonarch") << 37 << "EnvMonarch" << 98.43 << 190.5 << false << "";
        QTest::newRow("EnvPersonal") << 38 << "EnvPersonal" << 92.08 << 165.1 << false << "";
        QTest::newRow("FanfoldUSStd") << 39 << "FanfoldUSStd" << 377.8 << 279.4 << false << "";
        QTest::newRow("FanfoldGerStd") << 40 << "FanfoldGerStd" << 215.9 << 304.8 << false << "";
        QTest::newRow("FanfoldGerLegal") << 41 << "FanfoldGerLegal" << 215.9 << 330.0 << false << "";
        QTest::newRow("B4ISO") << 42 << "B4ISO" << 250.0 << 353.0 << true << "";
        QTest::newRow("PostcardJap") << 43 << "PostcardJap" << 100.0 << 148.0 << false << "";
        QTest::newRow("qr9X11") << 44 << "qr9X11" << 228.6 << 279.4 << false << "";
        QTest::newRow("qr10X11") << 45 << "qr10X11" << 254.0 << 279.4 << false << "";
        QTest::newRow("qr15X11") << 46 << "qr15X11" << 381.0 << 279.4 << false << "";
        QTest::newRow("EnvInvite") << 47 << "EnvInvite" << 220.0 << 220.0 << false << "";
        QTest::newRow("Reserved1") << 48 << "Reserved1" << 210.0 << 297.0 << false << "";
        QTest::newRow("Reserved2") << 49 << "Reserved2" << 210.0 << 297.0 << false << "";
        QTest::newRow("LetterExtra") << 50 << "LetterExtra" << 241.3 << 304.8 << false << "";
        QTest::newRow("LegalExtra") << 51 << "LegalExtra" << 241.3 << 381.0 << false << "";
        QTest::newRow("TabloidExtra") << 52 << "TabloidExtra" << 304.8 << 457.2 << false << "";
        QTest::newRow("A4Extra") << 53 << "A4Extra" << 236.0 << 322.0 << true << "";
        QTest::newRow("LetterTrans") << 54 << "LetterTrans" << 279.4 << 215.9 << false << "";
        // A turned paper is a row of its own with width and length exchanged, 297 by 210 here. It
        // needs no landscape flag to lie on its side.
        QTest::newRow("A4Trans") << 55 << "A4Trans" << 297.0 << 210.0 << true << "";
        QTest::newRow("LetterExtraTrans") << 56 << "LetterExtraTrans" << 304.8 << 241.3 << false << "";
        QTest::newRow("SuperASuperAA4") << 57 << "SuperASuperAA4" << 227.0 << 356.0 << false << "";
        QTest::newRow("SuperBSuperBA3") << 58 << "SuperBSuperBA3" << 305.0 << 487.0 << false << "";
        QTest::newRow("LetterPlus") << 59 << "LetterPlus" << 215.9 << 322.3 << false << "";
        QTest::newRow("A4Plus") << 60 << "A4Plus" << 210.0 << 330.0 << true << "";
        QTest::newRow("A5Trans") << 61 << "A5Trans" << 210.0 << 148.0 << true << "";
        QTest::newRow("B5Trans") << 62 << "B5Trans" << 257.0 << 182.0 << true << "";
        QTest::newRow("A3Extra") << 63 << "A3Extra" << 322.0 << 445.0 << true << "";
        QTest::newRow("A5Extra") << 64 << "A5Extra" << 174.0 << 235.0 << true << "";
        QTest::newRow("B5Extra") << 65 << "B5Extra" << 201.0 << 276.0 << true << "";
        QTest::newRow("A2") << 66 << "A2" << 420.0 << 594.0 << true << "A2";
        QTest::newRow("A3Trans") << 67 << "A3Trans" << 420.0 << 297.0 << true << "";
        // The service takes A3Trans and A3Extra but not this one, so the flag has to be set row by
        // row and cannot be worked out from the paper's family.
        QTest::newRow("A3ExtraTrans") << 68 << "A3ExtraTrans" << 445.0 << 322.0 << false << "";
    }
    void namedPapers()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(double, widthMm);
        QFETCH(double, lengthMm);
        QFETCH(bool, service);
        QFETCH(QString, cupsMedia);

        // The designer: name and number both ways, in any letter case, and the page size.
        QCOMPARE(PaperSizeName(number), name);
        // The name goes in as lower case here and as upper case in the service record below, so
        // both lookups must ignore case while still giving back the table's own spelling.
        QCOMPARE(PaperSizeFromName(name.toLower()), number);
        const QSizeF designerMm = PaperSizeMm(number);
        // The tolerance lets floating-point rounding pass but not a wrong digit: 98.43 for
        // EnvMonarch would not pass as 98.4.
        QVERIFY2(qAbs(designerMm.width() - widthMm) < 1e-9 && qAbs(designerMm.height() - lengthMm) < 1e-9,
                 qPrintable(QStringLiteral("%1 x %2").arg(designerMm.width()).arg(designerMm.height())));

        // The service: a paper it offers lays out the same page; any other leaves the page custom.
        QCOMPARE(m_engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|%1|0|0|1").arg(name.toUpper())),
                 QStringLiteral("1"));
        // An unknown paper name is no error: the record is still answered with 1 and the page
        // stays as init left it, which is Custom.
        QCOMPARE(m_engine.page().paperName, service ? name : QStringLiteral("Custom"));
        // The record gives 0 for width and length, so the size of an offered paper must come from
        // the table. For A5 that is 148 by 210, while Letter, which the service lacks, leaves the
        // page at 100 by 100.
        QCOMPARE(m_engine.page().sizeMm(), service ? QSizeF(widthMm, lengthMm) : QSizeF(100, 100));
        const TPaperRow* row = FindServicePaper(name.toLower());
        // The lookup returns null for a paper that only the designer offers, even though the table
        // has a row for it, so callers must test the pointer.
        QCOMPARE(row != nullptr, service);
        // The paper number is used directly as the index into the table. A row inserted in the
        // middle would shift the numbers of all rows after it.
        QCOMPARE(QString::fromLatin1(kPaperTable[size_t(number)].cupsMedia), cupsMedia);
    }

    void customPaper()
    {
        QCOMPARE(PaperSizeName(kPaperCustom), QStringLiteral("Custom"));
        QCOMPARE(PaperSizeFromName(QStringLiteral(" CUSTOM ")), kPaperCustom);
        // Custom carries no dimensions in the table, so whoever uses this number has to bring
        // width and length from elsewhere, as the record below does with 80 and 60.
        QVERIFY(PaperSizeMm(kPaperCustom).isEmpty());
        // The page starts out as Custom, so A4 is set first. Otherwise the next record could be
        // ignored and the name check would still pass.
        QCOMPARE(m_engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|A4|0|0|1")), QStringLiteral("1"));
        QCOMPARE(m_engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|cUsToM|80|60|1")), QStringLiteral("1"));
        QCOMPARE(m_engine.page().paperName, QStringLiteral("Custom"));
        QCOMPARE(m_engine.page().sizeMm(), QSizeF(80, 60));
    }

    // Each program reads names its own way: the designer trims blanks, the service does not;
    // out-of-range numbers name Custom in the designer.
    void namesOutsideTheTable()
    {
        QCOMPARE(PaperSizeFromName(QStringLiteral(" a5 ")), 11);
        // A name that matches nothing does not fail in the designer: it becomes Custom, so a
        // caller cannot tell an unknown name from a real Custom by the result alone.
        QCOMPARE(PaperSizeFromName(QStringLiteral("Napkin")), kPaperCustom);
        QCOMPARE(PaperSizeName(-1), QStringLiteral("Custom"));
        QCOMPARE(PaperSizeName(70), QStringLiteral("Custom"));
        QVERIFY(PaperSizeMm(70).isEmpty());
        QVERIFY(FindServicePaper(QStringLiteral(" a5 ")) == nullptr);
        // B5 is set first to make the next result visible: if the blanks around a5 were trimmed,
        // the page would change to A5.
        QCOMPARE(m_engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|B5|0|0|1")), QStringLiteral("1"));
        QCOMPARE(m_engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x| a5 |0|0|1")), QStringLiteral("1"));
        // The unknown name was answered with 1 but changed nothing. The page keeps the paper it
        // had before and does not fall back to Custom.
        QCOMPARE(m_engine.page().paperName, QStringLiteral("B5"));
    }
};

// The test class is declared in this source file, so the moc output has to be included here, after
// the class, for its signals and slots code to be built.
QTEST_MAIN(TestPaperTable)
#include "tst_paper_table.moc"
