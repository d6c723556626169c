// The design model without a window: adding, removing, clearing, moving and nudging items,
// names, selection and stacking, updates from a property page, export and import.
#include "designer/core/Conversions.h"
#include "designer/core/DesignModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Item lines of the export, without the header and the line ends.
QStringList ItemLines(const DesignModel& model)
{
    // The export starts with the header even for an empty design and ends with CR LF. For an empty
    // design the split gives the header and an empty text, and removing both leaves an empty list.
    QStringList lines = model.exportText().split(QStringLiteral("\r\n"));
    lines.removeFirst();
    lines.removeLast();   // the empty text after the last CR LF
    return lines;
}

// Lists names in the order the items were added. ItemLines follows the printing order, so the two
// lists need not match place by place: a text added before a rectangle comes first here and second
// there.
QStringList Names(const DesignModel& model)
{
    QStringList names;
    for (const DesignItem& item : model.items())
        names << item.name;
    return names;
}

// Values written as a template record, the way a row of a table can hold them.
TemplateItem Values(const QString& line)
{
    TemplateItem values;
    if (!ParseItemFields(SplitTemplateLine(line), &values))
        qFatal("not an item record: %s", qPrintable(line));
    return values;
}

// Formats a single item, whatever its place in the export. The id must belong to an item still in
// the model, since item() gives a null pointer for one that was removed.
QString Line(const DesignModel& model, int id)
{
    return FormatItemRecord(model.item(id)->values);
}

// Counts the itemChanged signals of one sort, whose second argument tells what changed. Each
// comparison adds 1 or 0. A test that also compares the size of the spy shows that no signal of
// another sort was sent.
int CountChanges(const QSignalSpy& spy, DesignModel::Change change)
{
    int n = 0;
    for (const QList<QVariant>& args : spy)
        n += args.at(1).value<DesignModel::Change>() == change;
    return n;
}

}   // namespace

// Both enums are used as column types, and QTest passes row values through QVariant.
Q_DECLARE_METATYPE(TQvItemKind)
Q_DECLARE_METATYPE(DesignModel::EditResult)

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void addNewItem_data();
    void addNewItem();
    void addKeepsItemRules_data();
    void addKeepsItemRules();
    void namesPerKind();
    void removeTakesSelection();
    void clearKeepsPage();
    void moveOne();
    void nudge_data();
    void nudge();
    void selectionAndStacking();
    void rename_data();
    void rename();
    void updateFromPage_data();
    void updateFromPage();
    void pictureSize();
    void barcodeTypeAtOnce();
    void exportEmptyDesign();
    void importLines_data();
    void importLines();
    void importHeader_data();
    void importHeader();
    void importAddsBesideItems();
};

// Pins the values a new item of each kind starts with, written as its record. The first two
// numbers are the left and top position in millimetres. A change of these defaults also breaks
// other tests here that build on them, such as the nudged rectangle that starts at 20, 10.
void TestModel::addNewItem_data()
{
    QTest::addColumn<TQvItemKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("rectangle") << ikRect << "Rectangle1"
                               << "Rectangle|20|10|40|10|FFFFFF|1|000000";
    QTest::newRow("circle") << ikCircle << "Circle1"
                            << "Circle|20|20|20|20|FFFFFF|1|000000";
    QTest::newRow("vertical line") << ikVLine << "VerticalLine1"
                                   << "VerticalLine|10|10|2|30|000000";
    QTest::newRow("horizontal line") << ikHLine << "HorizontalLine1"
                                     << "HorizontalLine|10|10|30|2|000000";
    // The zeros for width and height mean that a new text has no box and is as large as its
    // content. A new picture, in contrast, starts with a box of 22 by 7.
    QTest::newRow("text") << ikText << "Label1"
                          << QString::fromUtf8("Label|10|10|0|0|WenQuanYi Micro Hei|12|000000||0|0|");
    QTest::newRow("picture") << ikImage << "Image1"
                             << "Image|20|12|22|7|";
    QTest::newRow("QR code") << ikQRCode << "QRCode1"
                             << "QRCode|10|10|3|000000|FFFFFF|";
    QTest::newRow("barcode") << ikBarcode << "Barcode1"
                             << "Barcode|10|10|3|60|2|0|0|000000|FFFFFF|";
}

void TestModel::addNewItem()
{
    QFETCH(TQvItemKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, line);
    DesignModel model;
    QSignalSpy added(&model, &DesignModel::itemAdded);
    // What an add dialog opens with, accepted as it is.
    const int id = model.addItem(DesignModel::newItemValues(kind));
    QVERIFY(id != 0);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().first().toInt(), id);
    QCOMPARE(model.item(id)->name, name);
    QCOMPARE(model.item(id)->values.kind, kind);
    QCOMPARE(ItemLines(model), QStringList{line});
    QCOMPARE(model.selectedId(), 0);   // adding does not select
    QCOMPARE(model.stackingOrder(), std::vector<int>{id});
}

// The record has no field for the fixed width of a text or the natural size of a picture, so each
// row gives that choice apart from the line. The last column is what the model makes of the two
// together.
void TestModel::addKeepsItemRules_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("fixOrNatural");   // text: fixed width; picture: natural size
    QTest::addColumn<QString>("line");
    // The default box steps in when both sides are 0. With one side given, as in the next rows,
    // the other stays 0 and is not filled up.
    QTest::newRow("fixed text without a box is 40 by 8")
        << "Label|1|2|0|0|Arial|9|000000||0|0|t" << true << "Label|1|2|40|8|Arial|9|000000||0|0|t";
    // A side left at 0 is the text's own, as the service prints it.
    QTest::newRow("fixed text with a height only")
        << "Label|1|2|0|5|Arial|9|000000||0|0|t" << true << "Label|1|2|0|5|Arial|9|000000||0|0|t";
    QTest::newRow("fixed text with a width only")
        << "Label|1|2|30|0|Arial|9|000000||0|0|t" << true << "Label|1|2|30|0|Arial|9|000000||0|0|t";
    // The box of 30 by 5 is dropped, because a text without fixed width has none. Kept in the
    // record, it would make the text a fixed one when read back.
    QTest::newRow("free text writes no box")
        << "Label|1|2|30|5|Arial|9|000000||0|0|t" << false << "Label|1|2|0|0|Arial|9|000000||0|0|t";
    QTest::newRow("style and alignment codes the lists lack stay")
        << "Label|1|2|0|0|Arial|9|000000||7|-1|t" << false << "Label|1|2|0|0|Arial|9|000000||7|-1|t";
    QTest::newRow("style 4 and right alignment stay")
        << "Label|1|2|0|0|Arial|9|000000||4|2|t" << false << "Label|1|2|0|0|Arial|9|000000||4|2|t";
    QTest::newRow("background of an opaque text")
        << "Label|1|2|0|0|Arial|9|000000|00FF00|0|0|t" << false << "Label|1|2|0|0|Arial|9|000000|00FF00|0|0|t";
    // A box needs both sides. With a width of 10 and no height the picture falls back to its
    // natural size, and the 10 is dropped too.
    QTest::newRow("picture with half a box has its natural size")
        << "Image|1|2|10|0|/p.png" << false << "Image|1|2|0|0|/p.png";
    QTest::newRow("picture stretched to its box") << "Image|1|2|10|5|/p.png" << false << "Image|1|2|10|5|/p.png";
    QTest::newRow("natural size wins over a box") << "Image|1|2|10|5|/p.png" << true << "Image|1|2|0|0|/p.png";
}

void TestModel::addKeepsItemRules()
{
    QFETCH(QString, given);
    QFETCH(bool, fixOrNatural);
    QFETCH(QString, line);
    TemplateItem values = Values(given);
    // Set after the parsing, so the row's choice replaces whatever the parser read from the box.
    // Each flag is set just for its own kind and is false for the other.
    values.fixWidth = values.kind == ikText && fixOrNatural;
    values.naturalSize = values.kind == ikImage && fixOrNatural;
    DesignModel model;
    const int id = model.addItem(values);
    QCOMPARE(Line(model, id), line);
    // The item holds the box the export writes, which its sheet shows: none for a free text or
    // a picture in its natural size.
    const TemplateItem& held = model.item(id)->values;
    // Sections count from 0 with the keyword first, so in Label|1|2|40|8 section 3 is the width 40
    // and section 4 the height 8. FormatMm gives the held number the same form as the record, so
    // the texts can be compared.
    QCOMPARE(FormatMm(held.widthMm), line.section(u'|', 3, 3));
    QCOMPARE(FormatMm(held.heightMm), line.section(u'|', 4, 4));
}

void TestModel::namesPerKind()
{
    DesignModel model;
    // Reserves a name that no item bears. Numbering has to skip it whatever its case, so the first
    // rectangle becomes Rectangle2. Each kind counts by itself, and the circle still gets number
    // 1.
    model.setReservedNames([](const QString& name) { return name.compare("rectangle1", Qt::CaseInsensitive) == 0; });
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    const int b = model.addItem(DesignModel::newItemValues(ikRect));
    model.addItem(DesignModel::newItemValues(ikCircle));
    QCOMPARE(Names(model), (QStringList{"Rectangle2", "Rectangle3", "Circle1"}));
    // A freed name is given again, the lowest number first.
    model.removeItem(a);
    QCOMPARE(model.item(a), nullptr);
    // Rectangle2 is free again after the removal and goes to the first new item. Rectangle3 is
    // still in use, so the second gets Rectangle4. Both stand at the end of the list, whatever
    // their number.
    model.addItem(DesignModel::newItemValues(ikRect));
    model.addItem(DesignModel::newItemValues(ikRect));
    QCOMPARE(Names(model), (QStringList{"Rectangle3", "Circle1", "Rectangle2", "Rectangle4"}));
    // Ids are never given again.
    QVERIFY(model.items().back().id > b + 1);
}

void TestModel::removeTakesSelection()
{
    DesignModel model;
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    const int b = model.addItem(DesignModel::newItemValues(ikText));
    model.select(a);
    // The spies start after the selecting, so they record just what the removal sends.
    QSignalSpy selection(&model, &DesignModel::selectionChanged);
    QSignalSpy removed(&model, &DesignModel::itemRemoved);
    model.removeItem(a);
    QCOMPARE(model.selectedId(), 0);
    QCOMPARE(selection.size(), 1);
    // The signal carries the old id and then the new one, where 0 stands for no selection.
    QCOMPARE(selection.first(), (QList<QVariant>{a, 0}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(Names(model), QStringList{"Label1"});
    QCOMPARE(model.stackingOrder(), std::vector<int>{b});
    // An unselected item leaves the selection alone; an id no longer there does nothing.
    model.select(b);
    model.removeItem(a);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.selectedId(), b);
}

void TestModel::clearKeepsPage()
{
    DesignModel model;
    // A5 is given with 0 by 0 and the 2 for landscape. The export after clearing shows 148 by 210,
    // the size that belongs to the paper name, and still the 2.
    model.importText(QStringLiteral("QvPrintPaper|Kitchen|A5|0|0|2\nRectangle|1|1|5|5|FFFFFF|1|000000\n"));
    model.select(model.addItem(DesignModel::newItemValues(ikQRCode)));
    QSignalSpy removed(&model, &DesignModel::itemRemoved);
    model.clear();
    // Clearing reports each item by itself, so a view that listens to itemRemoved needs no
    // separate case for it.
    QCOMPARE(removed.size(), 2);
    QVERIFY(model.items().empty());
    QVERIFY(model.stackingOrder().empty());
    QCOMPARE(model.selectedId(), 0);
    QCOMPARE(model.exportText(), QStringLiteral("QvPrintPaper|Kitchen|A5|148|210|2\r\n"));
    // Names start again.
    QCOMPARE(model.item(model.addItem(DesignModel::newItemValues(ikRect)))->name, QStringLiteral("Rectangle1"));
}

void TestModel::moveOne()
{
    DesignModel model;
    const int a = model.addItem(DesignModel::newItemValues(ikRect));
    const int b = model.addItem(DesignModel::newItemValues(ikBarcode));
    QSignalSpy changed(&model, &DesignModel::itemChanged);
    // A fraction and a position left of or above the page are both taken as they are. The model
    // does not hold items inside the page.
    model.moveItem(a, 3.25, -1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), a);
    QCOMPARE(CountChanges(changed, DesignModel::Change::Position), 1);
    QCOMPARE(ItemLines(model),
             (QStringList{"Rectangle|3.25|-1|40|10|FFFFFF|1|000000", "Barcode|10|10|3|60|2|0|0|000000|FFFFFF|"}));
    // Moving changes neither the order nor the selection.
    QCOMPARE(model.stackingOrder(), (std::vector<int>{a, b}));
    QCOMPARE(model.selectedId(), 0);
}

void TestModel::nudge_data()
{
    QTest::addColumn<QString>("moves");   // U, D, L, R: 0.2 mm up, down, left, right
    QTest::addColumn<QStringList>("lines");
    // Five steps of 0.2 make 1, so the rectangle goes from 20 to 19 and the line from 0 to -1. The
    // record shows whole numbers, although 0.2 has no exact binary form and small errors could add
    // up over the steps.
    QTest::newRow("five times left, past the page edge")
        << "LLLLL" << QStringList{"Rectangle|19|10|40|10|FFFFFF|1|000000", "VerticalLine|-1|10|2|30|000000"};
    // Twice down and once up leave 0.2 in the top position, giving 10.2. The step right makes 20
    // into 20.2 and 0 into 0.2.
    QTest::newRow("down twice, up, right")
        << "DDUR" << QStringList{"Rectangle|20.2|10.2|40|10|FFFFFF|1|000000", "VerticalLine|0.2|10.2|2|30|000000"};
    QTest::newRow("there and back") << "URDL"
                                    << QStringList{"Rectangle|20|10|40|10|FFFFFF|1|000000",
                                                   "VerticalLine|0|10|2|30|000000"};
}

void TestModel::nudge()
{
    QFETCH(QString, moves);
    QFETCH(QStringList, lines);
    DesignModel model;
    model.addItem(DesignModel::newItemValues(ikRect));
    const int line = model.addItem(DesignModel::newItemValues(ikVLine));
    // Puts the line at the left edge, so the first step left already takes it off the page. It has
    // to come before the spy, or this move would be counted as well.
    model.moveItem(line, 0, 10);
    QSignalSpy changed(&model, &DesignModel::itemChanged);
    for (const QChar m : moves) {
        // Each letter moves along one axis and leaves the other at 0. Top goes before left in
        // moveAll, the reverse of moveItem, so mixing them up would turn an upward step into one
        // to the left.
        const double top = m == u'U' ? -0.2 : m == u'D' ? 0.2 : 0;
        const double left = m == u'L' ? -0.2 : m == u'R' ? 0.2 : 0;
        model.moveAll(top, left);
    }
    QCOMPARE(ItemLines(model), lines);
    // Each call reports both items, so five letters give ten signals.
    QCOMPARE(CountChanges(changed, DesignModel::Change::Position), 2 * int(moves.size()));
}

void TestModel::selectionAndStacking()
{
    DesignModel model;
    // The items are added roughly against the printing order, barcode first and shapes last. The
    // export below can therefore match only if it sorts by group and not simply by the order of
    // adding.
    const int barcode = model.addItem(DesignModel::newItemValues(ikBarcode));
    const int text = model.addItem(DesignModel::newItemValues(ikText));
    const int rect = model.addItem(DesignModel::newItemValues(ikRect));
    const int line = model.addItem(DesignModel::newItemValues(ikHLine));
    // Shapes, then texts, then symbols, each group from the bottom up.
    QCOMPARE(ItemLines(model), (QStringList{
                                   "Rectangle|20|10|40|10|FFFFFF|1|000000",
                                   "HorizontalLine|10|10|30|2|000000",
                                   QString::fromUtf8("Label|10|10|0|0|WenQuanYi Micro Hei|12|000000||0|0|"),
                                   "Barcode|10|10|3|60|2|0|0|000000|FFFFFF|",
                               }));
    QSignalSpy restacked(&model, &DesignModel::stackingChanged);
    QSignalSpy edited(&model, &DesignModel::edited);
    QSignalSpy selection(&model, &DesignModel::selectionChanged);
    const std::vector<int> added{barcode, text, rect, line};
    const QStringList lines = ItemLines(model);
    // Selecting changes nothing that prints: neither the order nor the export.
    model.select(rect);
    QCOMPARE(model.selectedId(), rect);
    QCOMPARE(model.stackingOrder(), added);
    QCOMPARE(ItemLines(model), lines);
    QCOMPARE(restacked.size(), 0);
    QCOMPARE(edited.size(), 0);
    // Selecting it again changes nothing; the items keep their added order.
    model.select(rect);
    // One signal for two calls, since selecting the selected item again is no change.
    QCOMPARE(selection.size(), 1);
    QCOMPARE(model.items().at(2).id, rect);
    model.select(barcode);
    QCOMPARE(selection.last(), (QList<QVariant>{rect, barcode}));
    // Nothing selected: the order stays; an unknown id selects nothing.
    model.select(0);
    QCOMPARE(model.selectedId(), 0);
    model.select(9999);
    QCOMPARE(model.selectedId(), 0);
    QCOMPARE(model.stackingOrder(), added);
    QCOMPARE(edited.size(), 0);
    // Only the commands change the order, each an edit: the rectangle over the line now.
    model.bringToFront(rect);
    QCOMPARE(model.stackingOrder(), (std::vector<int>{barcode, text, line, rect}));
    QCOMPARE(ItemLines(model).mid(0, 2),
             (QStringList{"HorizontalLine|10|10|30|2|000000", "Rectangle|20|10|40|10|FFFFFF|1|000000"}));
    model.sendToBack(rect);
    QCOMPARE(model.stackingOrder(), (std::vector<int>{rect, barcode, text, line}));
    // The stacking order now starts with the rectangle and is not the added one, yet the export is
    // the same as before. Within the shapes the rectangle is below the line again, and the barcode
    // and text lie in other groups.
    QCOMPARE(ItemLines(model), lines);
    QCOMPARE(restacked.size(), 2);
    QCOMPARE(edited.size(), 2);
}

// A name is a letter from A to Z in either case, followed by letters, digits and underscores.
// Names that differ in case alone count as the same, both against other items and against the
// reserved ones.
void TestModel::rename_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<DesignModel::EditResult>("result");
    using R = DesignModel::EditResult;
    QTest::newRow("another item, other case") << "rectangle2" << R::NameTaken;
    QTest::newRow("reserved, other case") << "BTNALIAS" << R::NameTaken;
    // An item does not stand in its own way: the new name equals its present one apart from the
    // case, and is still accepted.
    QTest::newRow("own name in other case") << "RECTANGLE1" << R::Done;
    QTest::newRow("letter underscore digit") << "a_1" << R::Done;
    QTest::newRow("begins with digit") << "1abc" << R::InvalidName;
    QTest::newRow("begins with underscore") << "_abc" << R::InvalidName;
    QTest::newRow("blank inside") << "a b" << R::InvalidName;
    QTest::newRow("Chinese character") << QString::fromUtf8("Box标签") << R::InvalidName;
    QTest::newRow("empty") << "" << R::InvalidName;
}

void TestModel::rename()
{
    QFETCH(QString, newName);
    QFETCH(DesignModel::EditResult, result);
    DesignModel model;
    model.setReservedNames([](const QString& name) { return name.compare("btnAlias", Qt::CaseInsensitive) == 0; });
    const int first = model.addItem(DesignModel::newItemValues(ikRect));
    model.addItem(DesignModel::newItemValues(ikRect));
    QSignalSpy changed(&model, &DesignModel::itemChanged);
    QCOMPARE(model.rename(first, newName), result);
    const bool done = result == DesignModel::EditResult::Done;
    QCOMPARE(model.item(first)->name, done ? newName : QStringLiteral("Rectangle1"));
    QCOMPARE(CountChanges(changed, DesignModel::Change::Name), done ? 1 : 0);
    // Together with the count above this shows that a rename sends a single signal, and that a
    // refused one sends none at all.
    QCOMPARE(changed.size(), done ? 1 : 0);
}

// The page column plays the part of the property sheet, and the last column is the item
// afterwards. When a name is refused the item must keep its default record, which shows that the
// name is checked before any value is taken over.
void TestModel::updateFromPage_data()
{
    QTest::addColumn<TQvItemKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");   // the sheet's values, written as a record
    QTest::addColumn<DesignModel::EditResult>("result");
    QTest::addColumn<QString>("line");   // the item afterwards
    using R = DesignModel::EditResult;
    const QString rect = QStringLiteral("Rectangle|20|10|40|10|FFFFFF|1|000000");
    QTest::newRow("rectangle moved, resized and renamed")
        << ikRect << "Box_1"
        << "Rectangle|15|12.5|30|8|00FF00|-4|0000FF" << R::Done << "Rectangle|15|12.5|30|8|00FF00|-4|0000FF";
    // The sheet's values carry the kind Circle, but the item stays a rectangle and takes just the
    // position, size and colours.
    QTest::newRow("kind stays") << ikRect << "Rectangle1"
                                << "Circle|1|1|5|5|FFFFFF|1|000000" << R::Done << "Rectangle|1|1|5|5|FFFFFF|1|000000";
    QTest::newRow("name against the rule: nothing changes")
        << ikRect << "1abc"
        << "Rectangle|1|1|5|5|FFFFFF|1|000000" << R::InvalidName << rect;
    QTest::newRow("reserved name: nothing changes") << ikRect << "btnClear"
                                                    << "Rectangle|1|1|5|5|FFFFFF|1|000000" << R::NameTaken << rect;
    // The test adds a horizontal line beside the item, and that line bears this name in another
    // case.
    QTest::newRow("name of the other item") << ikRect << "horizontalline1"
                                            << "Rectangle|1|1|5|5|FFFFFF|1|000000" << R::NameTaken << rect;
    // The width stays 0, which the service reads as "as wide as the text".
    QTest::newRow("text fixed by a height alone")
        << ikText << "Label1"
        << "Label|1|2|0|5|Arial|0|0000FF||2|1| a/b " << R::Done << "Label|1|2|0|5|Arial|0|0000FF||2|1| a/b ";
    QTest::newRow("QR code") << ikQRCode << "QRCode1"
                             << "QRCode|10|2|1|000000|FFFFFF|Hi" << R::Done << "QRCode|10|2|1|000000|FFFFFF|Hi";
    QTest::newRow("picture box cleared: natural size")
        << ikImage << "Image1"
        << "Image|20|12|30|0|/no/such.png" << R::Done << "Image|20|12|0|0|/no/such.png";
    QTest::newRow("barcode content its type allows")
        << ikBarcode << "Barcode1"
        << "Barcode|10|10|3|1|3|90|1|000000|FFFFFF|AB-1" << R::Done << "Barcode|10|10|3|1|3|90|1|000000|FFFFFF|AB-1";
    // Five digits do not suit EAN-8. The new left position 3 and the type 13 are refused along
    // with the content, so the record stays that of a new barcode.
    QTest::newRow("barcode content EAN-8 refuses: only the name changes")
        << ikBarcode << "Ean8"
        << "Barcode|3|10|13|60|2|0|0|000000|FFFFFF|12345" << R::BarcodeContentRefused
        << "Barcode|10|10|3|60|2|0|0|000000|FFFFFF|";
}

void TestModel::updateFromPage()
{
    QFETCH(TQvItemKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(DesignModel::EditResult, result);
    QFETCH(QString, line);
    DesignModel model;
    model.setReservedNames([](const QString& n) { return n.compare("btnClear", Qt::CaseInsensitive) == 0; });
    const int id = model.addItem(DesignModel::newItemValues(kind));
    const int other = model.addItem(DesignModel::newItemValues(ikHLine));
    // Read before the update, since it is what the name must still be if the new one is refused.
    QString before = model.item(id)->name;
    model.select(id);
    model.select(other);   // the item to update lies below another
    QSignalSpy changed(&model, &DesignModel::itemChanged);

    QCOMPARE(model.updateFromPage(id, name, Values(page)), result);
    QCOMPARE(Line(model, id), line);
    // The name is taken over before the barcode content is judged. A refused content therefore
    // leaves the item renamed, unlike a refused name, which leaves everything as it was.
    const bool nameTaken =
        result == DesignModel::EditResult::Done || result == DesignModel::EditResult::BarcodeContentRefused;
    QCOMPARE(model.item(id)->name, nameTaken ? name : before);
    const bool done = result == DesignModel::EditResult::Done;
    // With a refused barcode content the name has changed but the values have not, so no signal
    // for values may come.
    QCOMPARE(CountChanges(changed, DesignModel::Change::Values), done ? 1 : 0);
    // An updated item keeps its place in the stacking order; the selection stays where it was.
    QCOMPARE(model.stackingOrder(), (std::vector<int>{id, other}));
    QCOMPARE(model.selectedId(), other);
}

void TestModel::pictureSize()
{
    DesignModel model;
    const int id = model.addItem(Values("Image|1|2|0|0|/p.png"));
    QSignalSpy changed(&model, &DesignModel::itemChanged);
    // The flag for the natural size comes before the box. False with both sides above 0 stretches
    // the picture to the box. True, as in the next call, makes the 30 by 20 irrelevant, and the
    // record shows 0 by 0.
    model.setPictureSize(id, false, 30, 20);
    QCOMPARE(Line(model, id), QStringLiteral("Image|1|2|30|20|/p.png"));
    QVERIFY(!model.item(id)->values.naturalSize);
    model.setPictureSize(id, true, 30, 20);
    QCOMPARE(Line(model, id), QStringLiteral("Image|1|2|0|0|/p.png"));
    model.setPictureSize(id, false, 30, 0);   // an empty box is the natural size
    QVERIFY(model.item(id)->values.naturalSize);
    // The third call finds the picture in its natural size and leaves it so, yet it is reported
    // too. The count is of calls, not of differences.
    QCOMPARE(CountChanges(changed, DesignModel::Change::PictureSize), 3);
}

void TestModel::barcodeTypeAtOnce()
{
    DesignModel model;
    const int id = model.addItem(DesignModel::newItemValues(ikBarcode));
    QSignalSpy changed(&model, &DesignModel::itemChanged);
    // A new barcode has no content, which suits any type, so nothing stands against the change. In
    // the record just the third number goes from 3 to 6.
    model.setBarcodeType(id, 6);
    QCOMPARE(Line(model, id), QStringLiteral("Barcode|10|10|6|60|2|0|0|000000|FFFFFF|"));
    QCOMPARE(CountChanges(changed, DesignModel::Change::BarcodeType), 1);
    QCOMPARE(changed.size(), 1);
}

void TestModel::exportEmptyDesign()
{
    DesignModel model;
    // Even without items there is a header: the alias default and an upright custom page of 60 by
    // 40. Every design that sets no header exports this line.
    QCOMPARE(model.exportText(), QStringLiteral("QvPrintPaper|default|Custom|60|40|1\r\n"));
    QSignalSpy header(&model, &DesignModel::headerChanged);
    model.setPrintAlias(QStringLiteral("Counter 2"));
    QCOMPARE(header.size(), 1);
    QCOMPARE(model.exportText(), QStringLiteral("QvPrintPaper|Counter 2|Custom|60|40|1\r\n"));
}

// Names are listed in the order of the input, lines in the order of the export. Comparing the
// exported lines shows both what the import read and how it is written again.
void TestModel::importLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("created");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line of every kind")
        << "Rectangle|5|17|30|20|FFFFFF|1|000000\nCircle|1|2|3|4|00FF00|2|0000FF\nVerticalLine|1|1|1|20|000000\n"
           "HorizontalLine|5|14|70|1|000000\nLabel|5|4|70|8|Arial|12|000000||1|1|Order 1024\n"
           "Image|3|3|10|5|/no/such/file.png\nQRCode|45|17|4|000000|FFFFFF|ORDER-1024\n"
           "Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123"
        << 8 << 0 << QStringList{"Rectangle1", "Circle1", "VerticalLine1", "HorizontalLine1",
                                 "Label1",     "Image1",  "QRCode1",       "Barcode1"}
        << QStringList{"Rectangle|5|17|30|20|FFFFFF|1|000000",
                       "Circle|1|2|3|4|00FF00|2|0000FF",
                       "VerticalLine|1|1|1|20|000000",
                       "HorizontalLine|5|14|70|1|000000",
                       "Label|5|4|70|8|Arial|12|000000||1|1|Order 1024",
                       "Image|3|3|10|5|/no/such/file.png",
                       "QRCode|45|17|4|000000|FFFFFF|ORDER-1024",
                       "Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123"};
    // The caption is the last field and takes the rest of the line, so the bars in a | b||c| are
    // part of the text. Keywords are read in any case, and the colours ffffff and #000000 come out
    // as six capital digits without the sign.
    QTest::newRow("same kind twice, texts after shapes")
        << "Label|1|2|0|0|Arial|10|000000||0|0|a | b||c|\nRectangle|1|1|2|2|FFFFFF|1|000000\n"
           "rectangle|3|3|2|2|ffffff|1|#000000"
        << 3 << 0 << QStringList{"Label1", "Rectangle1", "Rectangle2"}
        << QStringList{"Rectangle|1|1|2|2|FFFFFF|1|000000", "Rectangle|3|3|2|2|FFFFFF|1|000000",
                       "Label|1|2|0|0|Arial|10|000000||0|0|a | b||c|"};
    // Four lines give four skips. The third is a header with too few fields, which counts as
    // skipped and must leave the page as it is.
    QTest::newRow("unknown keyword, too few fields, short header skipped")
        << "Bogus|1\nLabel|1|2\nQvPrintPaper|a|A4|1|2\nHorizontalLine|1|1" << 0 << 4 << QStringList{} << QStringList{};
    // LF, CR LF and a lone CR each end a line, and lines with nothing but blanks and tabs are
    // passed over uncounted. That leaves the circle as created and What|1 as the one skipped.
    QTest::newRow("blank lines count as neither, any line end")
        << "\n\r\n  \t \rCircle|1|1|2|2|FFFFFF|1|000000\r\r\nWhat|1\n"
        << 1 << 1 << QStringList{"Circle1"} << QStringList{"Circle|1|1|2|2|FFFFFF|1|000000"};
    // The import takes values that an edit would refuse, such as abc in a barcode of type 13. Just
    // the colours change their form, from 0 to 000000.
    QTest::newRow("no checks on import") << "QRCode|1|1|0|000000|FFFFFF|x\nBarcode|1|1|13|0|-1|45|7|0|0|abc" << 2 << 0
                                         << QStringList{"QRCode1", "Barcode1"}
                                         << QStringList{"QRCode|1|1|0|000000|FFFFFF|x",
                                                        "Barcode|1|1|13|0|-1|45|7|000000|000000|abc"};
}

void TestModel::importLines()
{
    QFETCH(QString, text);
    QFETCH(int, created);
    QFETCH(int, skipped);
    QFETCH(QStringList, names);
    QFETCH(QStringList, lines);
    DesignModel model;
    QSignalSpy added(&model, &DesignModel::itemAdded);
    QSignalSpy header(&model, &DesignModel::headerChanged);
    const DesignModel::ImportSummary summary = model.importText(text);
    QCOMPARE(summary.created, created);
    QCOMPARE(summary.skipped, skipped);
    QCOMPARE(added.size(), created);
    // No row holds a complete header, so a signal here would mean that a skipped one was applied
    // after all.
    QCOMPARE(header.size(), 0);
    QCOMPARE(Names(model), names);
    QCOMPARE(ItemLines(model), lines);
    QCOMPARE(model.selectedId(), 0);   // imported items are not selected
}

void TestModel::importHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("paperSize");
    // The size in the record is ignored for a known paper: 80 by 60 becomes 210 by 297. A custom
    // page, in the next row, keeps its own numbers.
    QTest::newRow("A4 brings its own size") << "QvPrintPaper|Shop|A4|80|60|1"
                                            << "QvPrintPaper|Shop|A4|210|297|1" << PaperSizeFromName("A4");
    QTest::newRow("custom keeps width and length, landscape") << "QvPrintPaper|Shop|Custom|80|60.5|2"
                                                              << "QvPrintPaper|Shop|Custom|80|60.5|2" << kPaperCustom;
    // Blanks around the keyword and the orientation are dropped, the empty alias stays empty, and
    // the field after the orientation is ignored. A paper name that is not known turns the page
    // into a custom one with the given 100 by 50.
    QTest::newRow("unknown paper is custom") << " qvprintpaper||Napkin|100|50| 1 |extra"
                                             << "QvPrintPaper||Custom|100|50|1" << kPaperCustom;
    QTest::newRow("last header wins") << "QvPrintPaper|a|A5|0|0|2\nQvPrintPaper|b|Letter|0|0|1"
                                      << "QvPrintPaper|b|Letter|215.9|279.4|1" << PaperSizeFromName("Letter");
}

void TestModel::importHeader()
{
    QFETCH(QString, text);
    QFETCH(QString, header);
    QFETCH(int, paperSize);
    DesignModel model;
    QSignalSpy changed(&model, &DesignModel::headerChanged);
    const DesignModel::ImportSummary summary = model.importText(text);
    QCOMPARE(std::pair(summary.created, summary.skipped), std::pair(0, 0));
    // One signal for each header line, also for one that a later line replaces: two lines with one
    // line feed between them give 2. A row must therefore hold nothing but headers and have no
    // line end after the last.
    QCOMPARE(changed.size(), int(text.count(u'\n')) + 1);
    QCOMPARE(model.exportText(), header + QStringLiteral("\r\n"));
    QCOMPARE(model.header().paperSize, paperSize);
}

void TestModel::importAddsBesideItems()
{
    DesignModel model;
    const int own = model.addItem(DesignModel::newItemValues(ikRect));
    model.select(own);
    const QString text = QStringLiteral("QvPrintPaper|x|Custom|80|60|1\r\nRectangle|5|17|30|20|FFFFFF|1|000000\r\n");
    model.importText(text);
    // The model holds its own rectangle and the imported one, so importing its export doubles
    // both. That gives four items and each record twice. Equal records are not merged, and the
    // selection stays on the first item.
    model.importText(model.exportText());
    QCOMPARE(Names(model), (QStringList{"Rectangle1", "Rectangle2", "Rectangle3", "Rectangle4"}));
    QCOMPARE(model.selectedId(), own);
    QCOMPARE(ItemLines(model).count(QStringLiteral("Rectangle|5|17|30|20|FFFFFF|1|000000")), 2);
    QCOMPARE(ItemLines(model).count(QStringLiteral("Rectangle|20|10|40|10|FFFFFF|1|000000")), 2);
}

// A core application is enough, since the model and its signals need no window system.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
