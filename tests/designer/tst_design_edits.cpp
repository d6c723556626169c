// The design's edits without a window: undo and redo over every kind of edit, texts the job text
// cannot carry, barcode types that refuse the content, page presets, design files and the
// single line a page sends.
#include "designer/core/Conversions.h"
#include "designer/core/DesignFile.h"
#include "designer/core/DesignHistory.h"
#include "designer/core/PagePresets.h"
#include "designer/core/RefusedCharacters.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Parses a record line, so that a row can state an item's values in the form the export uses. A
// line that is no item record stops the whole test program through qFatal, so a caller gets either
// complete values or none. A header line does not belong here.
TemplateItem Values(const QString& line)
{
    TemplateItem values;
    if (!ParseItemFields(SplitTemplateLine(line), &values))
        qFatal("not an item record: %s", qPrintable(line));
    return values;
}

// A small design of a shape, a text and a barcode on an 80 × 60 page.
const QString kDesign = QStringLiteral("QvPrintPaper|Shop|Custom|80|60|1\r\n"
                                       "Rectangle|1|1|30|20|FFFFFF|1|000000\r\n"
                                       "Label|5|4|0|0|Arial|12|000000||1|0|Fish and Chips\r\n"
                                       "Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123\r\n");

// Finds an item by its kind, because the record text carries no ids and the model gives them out
// on import. The first match in the model's order wins, which is enough for kDesign with its one
// rectangle, one text and one barcode. The 0 for a missing kind is also what selectedId() gives
// when nothing is selected.
int IdOf(const DesignModel& model, TQvItemKind kind)
{
    for (const DesignItem& item : model.items())
        if (item.values.kind == kind)
            return item.id;
    return 0;
}

}   // namespace

using Edit = std::function<void(DesignModel&)>;
// QTest keeps the value of each row in a QVariant, so addColumn and QFETCH need the function type
// and the result enum known to the meta type system.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(DesignModel::EditResult)

class TestDesignEdits : public QObject
{
    Q_OBJECT
private slots:
    void undoRedoEveryEdit_data();
    void undoRedoEveryEdit();
    void newEditDropsRedo();
    void modifiedFollowsSavedState();
    void selectingIsNoStep();
    void stackingIsAStep();
    void refusedCharacters_data();
    void refusedCharacters();
    void updateRefusesText_data();
    void updateRefusesText();
    void barcodeTypeRefusesContent_data();
    void barcodeTypeRefusesContent();
    void presetsWriteHeader_data();
    void presetsWriteHeader();
    void fileRoundTrip();
    void fileErrors();
    void singleLineJob();
};

// Each row holds one call as a function that runs later on the test's own model, so it looks its
// item up by kind at that time. A row has to change the design, because the test first checks that
// the state differs after the edit.
void TestDesignEdits::undoRedoEveryEdit_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("add") << Edit([](DesignModel& m) { m.addItem(DesignModel::newItemValues(ikQRCode)); });
    QTest::newRow("remove") << Edit([](DesignModel& m) { m.removeItem(IdOf(m, ikText)); });
    QTest::newRow("clear") << Edit([](DesignModel& m) { m.clear(); });
    QTest::newRow("move") << Edit([](DesignModel& m) { m.moveItem(IdOf(m, ikRect), 7.5, 3); });
    // The distance down comes first and the distance to the right second, so this goes 0.2 mm down
    // and 0.2 mm left. All three items move, and still a single undo has to bring them all back.
    QTest::newRow("move all") << Edit([](DesignModel& m) { m.moveAll(0.2, -0.2); });
    QTest::newRow("rename") << Edit([](DesignModel& m) { m.rename(IdOf(m, ikRect), QStringLiteral("Frame")); });
    QTest::newRow("update from page") << Edit([](DesignModel& m) {
        m.updateFromPage(IdOf(m, ikText), QStringLiteral("Title"),
                         Values(QStringLiteral("Label|9|9|40|8|Arial|20|0000FF||1|1|Menu")));
    });
    // The rectangle is imported first and lies at the bottom, the barcode last and lies on top.
    // These two rows therefore change the order for certain, where a rectangle sent to the back
    // would be no edit at all.
    QTest::newRow("bring to front") << Edit([](DesignModel& m) { m.bringToFront(IdOf(m, ikRect)); });
    QTest::newRow("send to back") << Edit([](DesignModel& m) { m.sendToBack(IdOf(m, ikBarcode)); });
    QTest::newRow("barcode type") << Edit([](DesignModel& m) { m.setBarcodeType(IdOf(m, ikBarcode), 3); });
    QTest::newRow("page") << Edit([](DesignModel& m) { m.setHeader(WithPreset(m.header(), PagePresets()[6])); });
    QTest::newRow("alias") << Edit([](DesignModel& m) { m.setPrintAlias(QStringLiteral("Kitchen")); });
    // Importing the same text again adds three more items beside the first three and sets the
    // header once more. All of this counts as one step.
    QTest::newRow("import") << Edit([](DesignModel& m) { m.importText(kDesign); });
}

void TestDesignEdits::undoRedoEveryEdit()
{
    QFETCH(Edit, edit);
    DesignModel model;
    model.importText(kDesign);
    // The history starts after the import, so the imported design is its ground state. That is why
    // canUndo() must be false again after a single undo below.
    DesignHistory history(model);
    const DesignModel::State before = model.state();
    edit(model);
    const DesignModel::State after = model.state();
    // Without this check a row whose edit was refused or did nothing could not be told from one
    // that undo restored properly.
    QVERIFY(!(after == before));
    QVERIFY(history.canUndo());
    QVERIFY(history.isModified());
    history.undo();   // one step, however many items the edit touched
    QVERIFY(model.state() == before);
    QVERIFY(!history.canUndo());
    QVERIFY(!history.isModified());
    history.redo();
    QVERIFY(model.state() == after);
    QVERIFY(!history.canRedo());
}

// Follows one item through a branch in the history: positions 1 and 2 are set, 2 is undone, and 5
// is set in its place. The steps left are then the adding, the move to 1 and the move to 5.
void TestDesignEdits::newEditDropsRedo()
{
    DesignModel model;
    DesignHistory history(model);
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    model.moveItem(a, 1, 1);
    model.moveItem(a, 2, 2);
    history.undo();
    QCOMPARE(model.item(a)->values.leftMm, 1.0);
    model.moveItem(a, 5, 5);
    QVERIFY(!history.canRedo());
    // Leads from 5 back to 1. Had the undone move to 2 stayed in the list, it would turn up here.
    // Two more undos take back the move to 1 and the adding.
    history.undo();
    QCOMPARE(model.item(a)->values.leftMm, 1.0);
    history.undo();
    history.undo();
    QVERIFY(model.items().empty());
    // A new item never takes the id of one that undo took away.
    const int b = model.addItem(DesignModel::newItemValues(ikRect));
    QVERIFY(b > a);
    // Refused edits and edits to the same values are no steps.
    history.undo();
    QVERIFY(!history.canUndo());
    // Redo brings the item back under its old id b, which the next two calls rely on. The name 1x
    // is refused for its leading digit and the move goes to where the item already is. If either
    // were recorded, the undo after them would take that back and leave the item standing.
    history.redo();
    QCOMPARE(model.rename(b, QStringLiteral("1x")), DesignModel::EditResult::InvalidName);
    model.moveItem(b, model.item(b)->values.leftMm, model.item(b)->values.topMm);
    history.undo();
    QVERIFY(model.items().empty());
}

void TestDesignEdits::modifiedFollowsSavedState()
{
    DesignModel model;
    DesignHistory history(model);
    QSignalSpy changed(&history, &DesignHistory::changed);
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    QVERIFY(history.isModified());
    // Marks the present step as the saved one. From here on isModified() compares the place in the
    // history with this mark: one move away is modified, one undo back is not.
    history.setClean();
    QVERIFY(!history.isModified());
    model.moveItem(a, 3, 3);
    QVERIFY(history.isModified());
    history.undo();
    QVERIFY(!history.isModified());   // back at the saved design
    // Goes back past the saved step, to the design without its item. That differs from what was
    // saved, so it counts as modified although there is nothing left to undo.
    history.undo();
    QVERIFY(history.isModified());
    // The saved state lay ahead among the steps to redo, and this new edit drops them. The undo
    // and redo that follow pass both remaining states, and neither may be taken for the saved one.
    model.addItem(DesignModel::newItemValues(ikCircle));   // the saved state cannot come back
    history.undo();
    history.redo();
    QVERIFY(history.isModified());
    model.newDesign();
    // Comes after newDesign(), so that the fresh design is the one taken as unmodified and no step
    // leads back to the old one.
    history.reset();
    QVERIFY(!history.isModified());
    QVERIFY(!history.canUndo());
    // A lower bound, so the test does not fix how many signals a single call sends.
    QVERIFY(changed.size() >= 7);
}

void TestDesignEdits::selectingIsNoStep()
{
    DesignModel model;
    DesignHistory history(model);
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    const int b = model.addItem(DesignModel::newItemValues(ikCircle));
    // Created after both items are added, so the count of 0 below speaks for the selecting alone.
    QSignalSpy edited(&model, &DesignModel::edited);
    model.select(a);   // the order the items print in stays
    QCOMPARE(model.stackingOrder(), (std::vector<int>{a, b}));
    QCOMPARE(edited.size(), 0);
    model.moveItem(b, 1, 1);
    // Takes back b's move, the last real edit, although the selection changed before it. The
    // selection is not part of the step and stays on a.
    history.undo();
    QCOMPARE(model.stackingOrder(), (std::vector<int>{a, b}));
    QCOMPARE(model.selectedId(), a);
    history.undo();   // b's adding: the selection stays on a
    QCOMPARE(model.selectedId(), a);
    history.undo();
    QCOMPARE(model.selectedId(), 0);   // a went with the selection
}

void TestDesignEdits::stackingIsAStep()
{
    DesignModel model;
    DesignHistory history(model);
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    const int b = model.addItem(DesignModel::newItemValues(ikCircle));
    const int c = model.addItem(DesignModel::newItemValues(ikHLine));
    // Makes the three added items the saved design, so isModified() shows by itself whether a
    // stacking call was recorded.
    history.setClean();
    QSignalSpy edited(&model, &DesignModel::edited);
    QSignalSpy restacked(&model, &DesignModel::stackingChanged);
    // Already there: no edit, nothing to undo.
    model.bringToFront(c);
    model.sendToBack(a);
    QCOMPARE(edited.size(), 0);
    QVERIFY(!history.isModified());
    // From a, b, c the first call gives b, c, a and the second c, b, a. Only the named item
    // changes its place, and the others keep their order among themselves. Each call sends one
    // edited and one stackingChanged signal.
    model.bringToFront(a);
    QCOMPARE(model.stackingOrder(), (std::vector<int>{b, c, a}));
    model.sendToBack(c);
    QCOMPARE(model.stackingOrder(), (std::vector<int>{c, b, a}));
    QCOMPARE(edited.size(), 2);
    QCOMPARE(restacked.size(), 2);
    QVERIFY(history.isModified());
    history.undo();
    QCOMPARE(model.stackingOrder(), (std::vector<int>{b, c, a}));
    history.undo();
    QCOMPARE(model.stackingOrder(), (std::vector<int>{a, b, c}));
    QVERIFY(!history.isModified());
    history.redo();
    QCOMPARE(model.stackingOrder(), (std::vector<int>{b, c, a}));
    // An unknown item changes nothing.
    model.bringToFront(9999);
    QCOMPARE(model.stackingOrder(), (std::vector<int>{b, c, a}));
}

// Rows give a text, the name of the first refused character as it is shown to the user, and the
// text after the exchange. The full-width forms ＆ ｜ ｀ are characters of their own and pass, while
// & | and ` are refused because records and fields are split at them or the job text cannot carry
// them.
void TestDesignEdits::refusedCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownAs");   // empty: nothing refused
    QTest::addColumn<QString>("lookAlikes");
    QTest::newRow("plain") << "Fish and Chips 2"
                           << ""
                           << "Fish and Chips 2";
    QTest::newRow("Chinese and full-width")
        << QString::fromUtf8("鱼＆薯条｜2") << "" << QString::fromUtf8("鱼＆薯条｜2");
    // Two characters are refused here but just the first is reported. The exchange replaces both
    // at once, so the user need not go through them one by one.
    QTest::newRow("ampersand") << "Fish & Chips | 2"
                               << "&" << QString::fromUtf8("Fish ＆ Chips ｜ 2");
    QTest::newRow("bar") << "Price | 2 EUR"
                         << "|" << QString::fromUtf8("Price ｜ 2 EUR");
    QTest::newRow("grave accent") << "caf`e"
                                  << "`" << QString::fromUtf8("caf｀e");
    QTest::newRow("line feed") << "two\nlines"
                               << "line break"
                               << "two\nlines";
    // The line break is reported since it comes before the bar. It has no look-alike and stays,
    // while the bar after it is still exchanged.
    QTest::newRow("carriage return") << "a\rb|c"
                                     << "line break" << QString::fromUtf8("a\rb｜c");
}

void TestDesignEdits::refusedCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, shownAs);
    QFETCH(QString, lookAlikes);
    const std::optional<RefusedCharacter> found = FindRefusedCharacter(text);
    QCOMPARE(found ? found->shownAs : QString(), shownAs);
    QCOMPARE(WithLookAlikes(text), lookAlikes);
    // A line break has no look-alike, so the text is still refused after the exchange. The branch
    // goes by the one character reported, so a row that mixes a break with other refused
    // characters must be one where the break is reported.
    if (found && found->lookAlike.isNull())
        QVERIFY(FindRefusedCharacter(WithLookAlikes(text)));
    else
        QVERIFY(!FindRefusedCharacter(WithLookAlikes(text)));
}

void TestDesignEdits::updateRefusesText_data()
{
    QTest::addColumn<TQvItemKind>("kind");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::newRow("label text") << ikText << "caption"
                                << "Fish & Chips";
    QTest::newRow("font name") << ikText << "font"
                               << "Sans|Bold";
    QTest::newRow("picture address") << ikImage << "url"
                                     << "http://shop.example/logo.png?a=1&b=2";
    QTest::newRow("QR content") << ikQRCode << "qr"
                                << "a|b";
    QTest::newRow("barcode content") << ikBarcode << "barcode"
                                     << "AB`1";
}

void TestDesignEdits::updateRefusesText()
{
    QFETCH(TQvItemKind, kind);
    QFETCH(QString, member);
    QFETCH(QString, text);
    DesignModel model;
    const int id = model.addItem(DesignModel::newItemValues(kind));
    const QString name = model.item(id)->name;
    const QString before = model.exportText();
    TemplateItem typed = model.item(id)->values;
    // A second change beside the refused text. If the model took over some fields before it
    // refused, the 33 would show in the export compared below.
    typed.leftMm = 33;
    (member == "caption" ? typed.caption
     : member == "font"  ? typed.fontName
     : member == "url"   ? typed.imageUrl
     : member == "qr"    ? typed.qrContent
                         : typed.barcodeContent) = text;
    QCOMPARE(model.updateFromPage(id, name, typed), DesignModel::EditResult::TextRefused);
    QCOMPARE(model.exportText(), before);   // nothing of the refused edit reaches the export
    // The same edit goes through once the look-alikes are in, and this time the new position
    // arrives with it.
    QCOMPARE(model.updateFromPage(id, name, WithLookAlikes(typed)), DesignModel::EditResult::Done);
    QCOMPARE(model.item(id)->values.leftMm, 33.0);
}

void TestDesignEdits::barcodeTypeRefusesContent_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("type");
    QTest::addColumn<DesignModel::EditResult>("result");
    using R = DesignModel::EditResult;
    QTest::newRow("EAN-13 with letters") << "AB12" << 14 << R::BarcodeContentRefused;
    // Thirteen digits with a fitting check digit: the digits at odd places give 17, those at even
    // places 22 times 3, together 83, and the final 7 makes it 90.
    QTest::newRow("EAN-13 with digits") << "5901234123457" << 14 << R::Done;
    QTest::newRow("Code 128 with letters") << "AB12" << 6 << R::Done;
    QTest::newRow("empty suits any type") << "" << 14 << R::Done;
}

void TestDesignEdits::barcodeTypeRefusesContent()
{
    QFETCH(QString, content);
    QFETCH(int, type);
    QFETCH(DesignModel::EditResult, result);
    DesignModel model;
    TemplateItem values = DesignModel::newItemValues(ikBarcode);
    // Starts from a type that takes letters, so the content is in place before the switch. The new
    // type is then judged against the content the item already holds, and a refusal must leave the
    // 6 standing.
    values.barcodeType = 6;
    values.barcodeContent = content;
    const int id = model.addItem(values);
    QCOMPARE(model.setBarcodeType(id, type), result);
    QCOMPARE(model.item(id)->values.barcodeType, result == DesignModel::EditResult::Done ? type : 6);
}

// The number is the place in PagePresets(), so these rows also pin the order of the presets.
// Inserting one in the middle shifts every row after it, and the A4 edit in undoRedoEveryEdit with
// it.
void TestDesignEdits::presetsWriteHeader_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("header");
    QTest::newRow("label 60 x 40") << 0 << "QvPrintPaper|Shop|Custom|60|40|1";
    QTest::newRow("label 80 x 60") << 1 << "QvPrintPaper|Shop|Custom|80|60|1";
    QTest::newRow("label 40 x 30") << 2 << "QvPrintPaper|Shop|Custom|40|30|1";
    QTest::newRow("label 100 x 150") << 3 << "QvPrintPaper|Shop|Custom|100|150|1";
    QTest::newRow("roll 58") << 4 << "QvPrintPaper|Shop|Custom|58|200|1";
    QTest::newRow("roll 80") << 5 << "QvPrintPaper|Shop|Custom|80|200|1";
    QTest::newRow("A4 upright") << 6 << "QvPrintPaper|Shop|A4|210|297|1";
}

void TestDesignEdits::presetsWriteHeader()
{
    QFETCH(int, preset);
    QFETCH(QString, header);
    DesignModel model;
    TemplateHeader start = model.header();
    start.printAlias = QStringLiteral("Shop");
    // Each expected header ends in 1, so this shows that a preset turns a landscape page upright,
    // while the print alias set above has to survive.
    start.landscape = true;
    model.setHeader(WithPreset(start, PagePresets()[std::size_t(preset)]));
    QCOMPARE(model.exportText(), header + QStringLiteral("\r\n"));
    // Import reads back the very page.
    DesignModel again;
    again.importText(model.exportText());
    QVERIFY(again.header() == model.header());
}

void TestDesignEdits::fileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DesignModel model;
    model.importText(kDesign);
    // A font name and a text outside Latin script, so the byte comparison below also covers the
    // encoding. The full-width ampersand must not split the record when the file is read back.
    model.addItem(Values(QString::fromUtf8("Label|10|10|0|0|宋体|12|000000||0|0|鱼＆薯条 Fish")));
    const QString path = dir.filePath(QStringLiteral("label.qvd"));
    QString error;
    QVERIFY2(SaveDesignFile(path, model, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, model.exportText().toUtf8());   // one record per line, as exported
    DesignModel reopened;
    reopened.addItem(DesignModel::newItemValues(ikCircle));   // replaced by the file's design
    reopened.setPrintAlias(QStringLiteral("other"));
    DesignModel::ImportSummary summary;
    QVERIFY2(OpenDesignFile(path, reopened, &summary, &error), qPrintable(error));
    // The three items of kDesign and the added label. The header is not counted.
    QCOMPARE(summary.created, 4);
    QCOMPARE(reopened.exportText().toUtf8(), bytes);
    QVERIFY2(SaveDesignFile(path, reopened, &error), qPrintable(error));
    file.seek(0);
    // Opened anew, because the first handle was opened before the second save.
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), bytes);
}

void TestDesignEdits::fileErrors()
{
    QTemporaryDir dir;
    DesignModel model;
    model.importText(kDesign);
    const QString before = model.exportText();
    QString error;
    QVERIFY(!OpenDesignFile(dir.filePath(QStringLiteral("missing.qvd")), model, nullptr, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(model.exportText(), before);   // a file that cannot be read leaves the design alone
    // Emptied, so the check after the save cannot pass on the message the failed opening left
    // behind.
    error.clear();
    QVERIFY(!SaveDesignFile(dir.filePath(QStringLiteral("no/such/folder/x.qvd")), model, &error));
    QVERIFY(!error.isEmpty());
}

// The records of the export joined by & in place of line ends, with none after the last. An
// ampersand inside a text would therefore end its record early, which is why such texts are
// refused.
void TestDesignEdits::singleLineJob()
{
    DesignModel model;
    model.importText(kDesign);
    const QString line = SingleLineJobText(model);
    QCOMPARE(line, QStringLiteral("QvPrintPaper|Shop|Custom|80|60|1&Rectangle|1|1|30|20|FFFFFF|1|000000&"
                                  "Label|5|4|0|0|Arial|12|000000||1|0|Fish and Chips&"
                                  "Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123"));
    // The single line imports as its records, and a line that is no record is named.
    DesignModel again;
    // Adds a record with an unknown keyword and a blank one. The first is counted and named in the
    // summary, the blank one is not, and the header at the front counts as neither created nor
    // skipped.
    const DesignModel::ImportSummary summary = again.importText(line + QStringLiteral("&Bogus|1& "));
    QCOMPARE(summary.created, 3);
    QCOMPARE(summary.skipped, 1);
    QCOMPARE(summary.skippedLines, QStringList{"Bogus|1"});
    QCOMPARE(again.exportText(), model.exportText());
}

// Runs with a core application and no GUI one, so the tests work without a display. Code that
// needs fonts or windows cannot be tested here.
QTEST_GUILESS_MAIN(TestDesignEdits)
#include "tst_design_edits.moc"
