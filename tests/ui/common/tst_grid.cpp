// The shared grid: display text through the shared formats with raw values
// kept apart, footer sums and counts, hints, colours and bold through the
// roles, check boxes in place, sorting by raw value, lazy fetching of a
// million rows, rows arriving out of sight, captions cut at their end,
// copying, choosing, the context menu and the wheel rule.
#include "ui/common/grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QtTest>

using namespace bx::db;
using namespace bx::dialogs;
using namespace bx::ui;

using namespace bx;

namespace {

ListColumn column(const QString &field, const QString &format = {}, FooterKind footer = FooterKind::None)
{
    ListColumn c;
    c.field = field;
    c.caption = field.toUpper();
    c.format = format;
    c.footer = footer;
    return c;
}

// Three lines of a basket: code, amount, date, approval flag, stock state.
ListDef basket()
{
    ListDef l;
    l.name = QStringLiteral("sepet");
    l.columns << column(QStringLiteral("kod"), {}, FooterKind::Count)
              << column(QStringLiteral("tutar"), QStringLiteral(",0.00 TL;-,0.00 TL"), FooterKind::Sum)
              << column(QStringLiteral("tarih"), QStringLiteral("dd.mm.yyyy"))
              << column(QStringLiteral("onay"))
              << column(QStringLiteral("durum"))
              << column(QStringLiteral("zaman"));
    l.columns[0].width = 123;
    l.columns[1].align = Align::Right;
    l.columns[3].checkBox = true;
    l.columns[3].editable = true;
    l.columns[4].iconMap.insert(QStringLiteral("1VAR"), QStringLiteral(":/no/such/icon.png"));
    l.columns[4].hint = [](const RowSet &r, int row) {
        return r.at(row, 4).toString() == QLatin1String("1VAR") ? QStringLiteral("Stok Var") : QString();
    };
    l.columns[1].style = [](const RowSet &r, int row) {
        CellStyle s;
        if (r.at(row, 1).toDouble() < 0) s.foreground = Qt::red;
        return s;
    };
    l.rowStyle = [](const RowSet &r, int row) {
        CellStyle s;
        if (r.at(row, 3).toString() == QLatin1String("E")) {
            s.background = Qt::yellow;
            s.bold = true;
        }
        return s;
    };
    l.rows = std::make_shared<RowSet>(QStringList{"kod", "tutar", "tarih", "onay", "durum", "zaman"});
    l.rows->appendRow({QStringLiteral("B-10"), 1234.5, QStringLiteral("2026-12-31 10:00:00"), QStringLiteral("E"), QStringLiteral("1VAR"),
                       QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))});
    l.rows->appendRow({QStringLiteral("A-9"), -20.0, QVariant(), QStringLiteral("H"), QStringLiteral("5YOK"),
                       QDateTime(QDate(2026, 3, 4), QTime(0, 0))});
    l.rows->appendRow({QStringLiteral("C-1"), QStringLiteral("9.25"), QStringLiteral("2026-01-02"), QStringLiteral("H"), QVariant(), 12.5});
    return l;
}

// What a cell shows, read off a picture of the list: the colour just inside
// its corner, where its text's pixels lie, and the text's strongest colour.
struct CellPicture {
    QColor background;
    QRect ink;
    QColor strongest;
};

CellPicture cellPicture(const QImage &image, const QRect &cell)
{
    CellPicture c;
    const QRect inner = cell.adjusted(1, 1, -2, -2);
    c.background = image.pixelColor(inner.topLeft());
    int best = -1;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int d = qAbs(p.red() - c.background.red()) + qAbs(p.green() - c.background.green())
                          + qAbs(p.blue() - c.background.blue());
            if (d == 0) continue;
            c.ink |= QRect(x, y, 1, 1);
            if (d > best) {
                best = d;
                c.strongest = p;
            }
        }
    return c;
}

} // namespace

class TestGrid : public QObject {
    Q_OBJECT

private slots:
    void displayAndRaw_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("raw");
        QTest::newRow("amount") << 0 << 1 << "1.234,50 TL" << QVariant(1234.5);
        QTest::newRow("negative") << 1 << 1 << "-20,00 TL" << QVariant(-20.0);
        QTest::newRow("number held as text") << 2 << 1 << "9,25 TL" << QVariant(QStringLiteral("9.25"));
        QTest::newRow("date from text") << 0 << 2 << "31.12.2026" << QVariant(QStringLiteral("2026-12-31 10:00:00"));
        QTest::newRow("null date") << 1 << 2 << "" << QVariant();
        QTest::newRow("text") << 1 << 0 << "A-9" << QVariant(QStringLiteral("A-9"));
        QTest::newRow("date value, no pattern") << 0 << 5 << "04.03.2026 09:05:07" << QVariant(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
        QTest::newRow("midnight shows the day") << 1 << 5 << "04.03.2026" << QVariant(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        QTest::newRow("float, no pattern") << 2 << 5 << "12,5" << QVariant(12.5);
        QTest::newRow("check box shows no text") << 0 << 3 << "" << QVariant(QStringLiteral("E"));
        QTest::newRow("icon shows no text") << 0 << 4 << "" << QVariant(QStringLiteral("1VAR"));
    }
    void displayAndRaw()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, shown);
        QFETCH(QVariant, raw);
        ListDef l = basket();
        ListModel m;
        m.setList(&l);
        const QModelIndex i = m.index(row, col);
        QCOMPARE(m.data(i, Qt::DisplayRole).toString(), shown);
        QCOMPARE(m.data(i, ListModel::RawRole), raw);
    }

    void footer()
    {
        ListDef l = basket();
        ListModel m;
        m.setList(&l);
        QVERIFY(m.hasFooter());
        QCOMPARE(m.footerText(0), QStringLiteral("3"));
        QCOMPARE(m.footerText(1), QStringLiteral("1.223,75 TL"));
        QCOMPARE(m.footerText(2), QString());
        // Hidden columns leave the model; the footer follows the visible ones.
        l.columns[0].visible = false;
        m.reload();
        QCOMPARE(m.columnCount(), 5);
        QCOMPARE(m.footerText(0), QStringLiteral("1.223,75 TL"));
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("TUTAR"));
    }

    void roles()
    {
        ListDef l = basket();
        ListModel m;
        m.setList(&l);
        QCOMPARE(m.data(m.index(0, 4), Qt::ToolTipRole).toString(), QStringLiteral("Stok Var"));
        QVERIFY(!m.data(m.index(1, 4), Qt::ToolTipRole).isValid());
        QVERIFY(m.data(m.index(0, 4), Qt::DecorationRole).canConvert<QIcon>());
        QVERIFY(!m.data(m.index(1, 4), Qt::DecorationRole).isValid());
        // The row style colours every cell of an approved row; bold through the font.
        QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        QVERIFY(m.data(m.index(0, 2), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!m.data(m.index(1, 0), Qt::BackgroundRole).isValid());
        QVERIFY(!m.data(m.index(1, 0), Qt::FontRole).isValid());
        // A cell style adds to the row's.
        QCOMPARE(m.data(m.index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!m.data(m.index(0, 1), Qt::ForegroundRole).isValid());
        QCOMPARE(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(m.data(m.index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m.data(m.index(1, 3), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // All roles of a cell asked at once give what each asked alone gives, and
    // the row's style is worked out once for the background, colour and font.
    void rolesAtOnce()
    {
        ListDef l = basket();
        int rowStyles = 0;
        const auto rowStyle = l.rowStyle;
        l.rowStyle = [&rowStyles, rowStyle](const RowSet &r, int row) {
            ++rowStyles;
            return rowStyle(r, row);
        };
        ListModel m;
        m.setList(&l);
        const QList<int> roles{Qt::DisplayRole,    Qt::EditRole,       ListModel::RawRole, Qt::CheckStateRole,
                               Qt::DecorationRole, Qt::ToolTipRole,    Qt::BackgroundRole, Qt::ForegroundRole,
                               Qt::FontRole,       Qt::TextAlignmentRole};
        for (int row = 0; row < m.rowCount(); ++row)
            for (int col = 0; col < m.columnCount(); ++col) {
                const QModelIndex i = m.index(row, col);
                std::vector<QModelRoleData> all;
                for (int role : roles) all.emplace_back(role);
                rowStyles = 0;
                m.multiData(i, all);
                QCOMPARE(rowStyles, 1);
                // An icon has no equality of its own: the same cached icon has the same key.
                const auto same = [](const QVariant &a, const QVariant &b) {
                    if (a.typeId() == QMetaType::QIcon && b.typeId() == QMetaType::QIcon)
                        return qvariant_cast<QIcon>(a).cacheKey() == qvariant_cast<QIcon>(b).cacheKey();
                    return a == b;
                };
                for (size_t k = 0; k < all.size(); ++k)
                    QVERIFY2(same(all[k].data(), m.data(i, roles[int(k)])),
                             qPrintable(QStringLiteral("row %1, column %2, role %3").arg(row).arg(col).arg(roles[int(k)])));
            }
        // An index past the rows read gives nothing.
        std::vector<QModelRoleData> past{QModelRoleData(Qt::BackgroundRole), QModelRoleData(Qt::DisplayRole)};
        m.multiData(m.index(m.rowCount(), 0), past);
        QVERIFY(!past[0].data().isValid() && !past[1].data().isValid());
    }

    // Plain cells are drawn without the style's item layout; they must look as
    // the style draws them: same background, text in the same place and colour,
    // and a text too wide for its column cut at the same point.
    void plainCellsPaintAsTheStyle_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("style") << QString();
        // The main window's rules for lists, with other colours.
        QTest::newRow("style sheet") << QStringLiteral(
            "QAbstractItemView { background-color: #fdfdf0; alternate-background-color: #e0ecff;"
            " selection-background-color: #003366; selection-color: #ffffff; }"
            " QHeaderView::section { color: #800000; }");
    }
    void plainCellsPaintAsTheStyle()
    {
        QFETCH(QString, styleSheet);
        ListDef l = basket();
        l.rows->appendRow({QStringLiteral("UZUN-KOD-0123456789-ABCDEFGHIJ-0123456789"), 5.0, QVariant(), QStringLiteral("H"),
                           QVariant(), QVariant()});
        l.columns[0].width = 90;
        Grid g;
        g.setStyleSheet(styleSheet);
        g.resize(700, 200);
        g.setList(&l);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        TableView *v = g.view();
        v->setCurrentIndex({});
        v->clearSelection();
        v->clearFocus();
        QCoreApplication::processEvents();
        const QImage fast = v->viewport()->grab().toImage();
        v->setItemDelegate(new QStyledItemDelegate(v));
        const QImage styled = v->viewport()->grab().toImage();
        QCOMPARE(fast.size(), styled.size());

        int inked = 0;
        for (int row = 0; row < g.model()->rowCount(); ++row)
            for (int col : {0, 1, 2, 5}) { // the check box and icon columns stay with the style
                const QRect cell = v->visualRect(g.model()->index(row, col));
                const CellPicture a = cellPicture(fast, cell), b = cellPicture(styled, cell);
                const QString where = QStringLiteral("row %1, column %2").arg(row).arg(col);
                QVERIFY2(a.background == b.background, qPrintable(where));
                QVERIFY2(a.ink.isEmpty() == b.ink.isEmpty(), qPrintable(where));
                if (b.ink.isEmpty()) continue;
                ++inked;
                QVERIFY2(qAbs(a.ink.left() - b.ink.left()) <= 1 && qAbs(a.ink.right() - b.ink.right()) <= 1, qPrintable(where));
                QVERIFY2(qAbs(a.ink.top() - b.ink.top()) <= 2 && qAbs(a.ink.bottom() - b.ink.bottom()) <= 2, qPrintable(where));
                QVERIFY2(qAbs(a.strongest.red() - b.strongest.red()) <= 24 && qAbs(a.strongest.green() - b.strongest.green()) <= 24
                             && qAbs(a.strongest.blue() - b.strongest.blue()) <= 24,
                         qPrintable(where));
            }
        QCOMPARE(inked, 13); // every cell with a value; the long code is cut, not wrapped
        const QRect longCode = v->visualRect(g.model()->index(3, 0));
        QVERIFY(cellPicture(fast, longCode).ink.right() < longCode.right() - 1);
        // The approved row is yellow and its text black; the negative amount is red.
        QCOMPARE(cellPicture(fast, v->visualRect(g.model()->index(0, 0))).background, QColor(Qt::yellow));
        const QColor red = cellPicture(fast, v->visualRect(g.model()->index(1, 1))).strongest;
        QVERIFY(red.red() > 200 && red.green() < 60 && red.blue() < 60);
    }

    void checkBoxInPlace()
    {
        ListDef l = basket();
        ListModel m;
        m.setList(&l);
        QSignalSpy spy(&m, &ListModel::checkToggled);
        QVERIFY(m.flags(m.index(1, 3)) & Qt::ItemIsUserCheckable);
        QVERIFY(m.setData(m.index(1, 3), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(l.rows->at(1, 3), QVariant(QStringLiteral("E")));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toInt(), 1);
        QCOMPARE(spy[0][1].toString(), QStringLiteral("onay"));
        QCOMPARE(spy[0][2].toBool(), true);
        // Numbers stay numbers.
        l.rows->setValue(2, 3, 1);
        QVERIFY(m.setData(m.index(2, 3), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(l.rows->at(2, 3), QVariant(0));
        // A read-only box cannot be changed.
        l.columns[3].editable = false;
        QVERIFY(!(m.flags(m.index(1, 3)) & Qt::ItemIsUserCheckable));
        QVERIFY(!m.setData(m.index(1, 3), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(l.rows->at(1, 3), QVariant(QStringLiteral("E")));
    }

    void sortByRawValue()
    {
        ListDef l = basket();
        l.rows->setValue(2, 1, 9.25);
        Grid g;
        g.setList(&l);
        g.view()->sortByColumn(1, Qt::AscendingOrder);
        QStringList codes;
        for (int r = 0; r < 3; ++r) codes << g.model()->data(g.model()->index(r, 0)).toString();
        QCOMPARE(codes, (QStringList{"A-9", "C-1", "B-10"}));
        g.view()->setCurrentIndex(g.model()->index(2, 0));
        QCOMPARE(g.currentRow(), 0);
        QCOMPARE(g.currentValue(QStringLiteral("kod")).toString(), QStringLiteral("B-10"));
        // Text sorts by the Turkish collation, not by code points.
        l.rows->setValue(0, 0, QStringLiteral("Ç"));
        l.rows->setValue(1, 0, QStringLiteral("D"));
        l.rows->setValue(2, 0, QStringLiteral("C"));
        g.view()->sortByColumn(0, Qt::AscendingOrder);
        codes.clear();
        for (int r = 0; r < 3; ++r) codes << g.model()->data(g.model()->index(r, 0)).toString();
        QCOMPARE(codes, (QStringList{"C", "Ç", "D"}));
        // A click on a caption sorts by its column; a second click turns the order round.
        g.resize(700, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QHeaderView *h = g.view()->horizontalHeader();
        const QPoint tutar(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2);
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, tutar);
            QCOMPARE(h->sortIndicatorSection(), 1);
            QCOMPARE(h->sortIndicatorOrder(), order);
            QStringList amounts;
            for (int r = 0; r < 3; ++r) amounts << g.model()->data(g.model()->index(r, 1), Qt::EditRole).toString();
            QCOMPARE(amounts, order == Qt::AscendingOrder ? (QStringList{"-20", "9.25", "1234.5"}) : (QStringList{"1234.5", "9.25", "-20"}));
        }
    }

    void millionRowsOpenAtOnce()
    {
        ListDef l;
        l.columns << column(QStringLiteral("n"), QStringLiteral(",0.;-,0."), FooterKind::Sum);
        l.rows = std::make_shared<RowSet>(QStringList{"n"});
        const int total = 1000000;
        for (int i = 0; i < total; ++i) l.rows->appendRow({1});
        Grid g;
        g.resize(400, 300);
        g.setList(&l);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCoreApplication::processEvents();
        QVERIFY(g.model()->rowCount() < 10 * ListModel::kFetchBatch);
        QVERIFY(g.model()->canFetchMore({}));
        QCOMPARE(g.model()->totalRows(), total);
        // The footer still counts every row, fetched or not.
        QCOMPARE(g.footerText(0), QStringLiteral("1.000.000"));
        // Going to the last row fetches up to it.
        g.setCurrentRow(total - 1);
        QCOMPARE(g.currentRow(), total - 1);
    }

    void rowsArrivingPaintOnlyWhatIsInSight_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("arriving");
        QTest::addColumn<bool>("painted");
        QTest::newRow("below a full grid") << 200 << 300 << false;
        QTest::newRow("into a grid not yet full") << 3 << 5 << true;
    }
    // A long result arrives in batches while the grid shows its first rows:
    // rows out of sight must not repaint the grid, rows that come into sight must.
    void rowsArrivingPaintOnlyWhatIsInSight()
    {
        QFETCH(int, shown);
        QFETCH(int, arriving);
        QFETCH(bool, painted);
        ListDef l;
        l.columns << column(QStringLiteral("n"));
        l.rows = std::make_shared<RowSet>(QStringList{"n"});
        for (int i = 0; i < shown; ++i) l.rows->appendRow({i});
        Grid g;
        g.resize(400, 300);
        g.setList(&l);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTRY_COMPARE(g.model()->rowCount(), shown);
        QTest::qWait(50);

        struct Paints : QObject {
            int n = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint) ++n;
                return false;
            }
        } paints;
        QWidget *vp = g.view()->viewport();
        vp->installEventFilter(&paints);
        const int maxBefore = g.view()->verticalScrollBar()->maximum();
        for (int i = 0; i < arriving; ++i) l.rows->appendRow({shown + i});
        g.rowsArrived();
        QTest::qWait(50);
        QCOMPARE(g.model()->rowCount(), shown + arriving);
        QCOMPARE(paints.n > 0, painted);
        if (painted) {
            // The last row that arrived is within the grid's area.
            const QRect last = g.view()->visualRect(g.model()->index(shown + arriving - 1, 0));
            QVERIFY(vp->rect().contains(last));
        } else {
            // Out of sight, but the scroll bar reaches them.
            QVERIFY(g.view()->verticalScrollBar()->maximum() > maxBefore);
            g.setCurrentRow(shown + arriving - 1);
            QCOMPARE(g.currentRow(), shown + arriving - 1);
            QVERIFY(vp->rect().contains(g.view()->visualRect(g.model()->index(shown + arriving - 1, 0))));
        }
    }

    void captionsLoseTheirEndOnly_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("same");
        // Two captions of the same start: cut to a narrow column they read alike.
        QTest::newRow("narrow column") << 60 << true;
        QTest::newRow("wide column") << 400 << false;
    }
    void captionsLoseTheirEndOnly()
    {
        QFETCH(int, width);
        QFETCH(bool, same);
        // The program colours header captions through the application's style sheet.
        qApp->setStyleSheet(QStringLiteral("QHeaderView::section { color: #202020; }"));
        struct Unsheet {
            ~Unsheet() { qApp->setStyleSheet(QString()); }
        } unsheet;
        auto picture = [width](const QString &caption) {
            ListDef l;
            l.columns << column(QStringLiteral("a")) << column(QStringLiteral("b"));
            l.columns[0].caption = caption;
            l.columns[0].width = width;
            l.rows = std::make_shared<RowSet>(QStringList{"a", "b"});
            Grid g;
            g.resize(600, 200);
            g.setList(&l);
            g.show();
            if (!QTest::qWaitForWindowExposed(&g)) return QImage();
            QHeaderView *h = g.view()->horizontalHeader();
            return h->grab(QRect(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height())).toImage();
        };
        const QImage shortOne = picture(QStringLiteral("Sipariş Miktarı"));
        const QImage longOne = picture(QStringLiteral("Sipariş Miktarı Toplamı"));
        QVERIFY(!shortOne.isNull());
        QCOMPARE(shortOne.size(), longOne.size());
        QCOMPARE(shortOne == longOne, same);
        // Something of the caption is shown.
        const QColor corner = shortOne.pixelColor(shortOne.width() / 2, 1);
        bool ink = false;
        for (int x = 0; x < shortOne.width() && !ink; ++x)
            ink = shortOne.pixelColor(x, shortOne.height() / 2) != corner;
        QVERIFY(ink);
    }

    void gridActions()
    {
        ListDef l = basket();
        Grid g;
        g.setList(&l);
        g.resize(600, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.view()->columnWidth(0), 123);
        QVERIFY(g.footerShown());

        // Ctrl+C copies the cell as shown.
        g.view()->setFocus();
        g.view()->setCurrentIndex(g.model()->index(0, 1));
        QTest::keyClick(g.view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.234,50 TL"));

        // Enter chooses the current row.
        QSignalSpy chosen(&g, &Grid::rowChosen);
        g.view()->setCurrentIndex(g.model()->index(2, 0));
        QTest::keyClick(g.view(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), 2);

        // The context menu: the owner's entries, then "Excel'e Aktar" when an exporter is set.
        {
            QMenu menu;
            g.fillContextMenu(menu, 0);
            QVERIFY(menu.isEmpty());
        }
        QString exported;
        int hookRow = -2;
        g.setContextMenuHook([&](QMenu &m, int row) { hookRow = row; m.addAction(QStringLiteral("Sepete Ekle")); });
        g.setExportHandler([&](const ListDef &d) { exported = d.name; });
        QMenu menu;
        g.fillContextMenu(menu, 1);
        QCOMPARE(hookRow, 1);
        QStringList texts;
        for (QAction *a : menu.actions())
            if (!a->isSeparator()) texts << a->text();
        QCOMPARE(texts, (QStringList{"Sepete Ekle", "Excel'e Aktar"}));
        menu.actions().last()->trigger();
        QCOMPARE(exported, QStringLiteral("sepet"));
    }

    void wheelScrollsListUnderPointer()
    {
        ListDef l;
        l.columns << column(QStringLiteral("n"));
        l.rows = std::make_shared<RowSet>(QStringList{"n"});
        for (int i = 0; i < 500; ++i) l.rows->appendRow({i});
        QWidget top;
        auto *other = new QLineEdit(&top);
        auto *g = new Grid(&top);
        g->setGeometry(0, 30, 300, 200);
        g->setList(&l);
        top.resize(300, 240);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        other->setFocus();
        QScrollBar *bar = g->view()->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        const QPoint pos = g->view()->viewport()->rect().center();
        auto wheel = [&](int delta) {
            QWheelEvent e(pos, g->view()->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(g->view()->viewport(), &e);
            return e.isAccepted();
        };
        QVERIFY(wheel(-120)); // towards the user: down
        const int down = bar->value();
        QVERIFY(down > 0);
        QVERIFY(wheel(120)); // away: back up
        QCOMPARE(bar->value(), 0);
        QVERIFY(wheel(120)); // at the top it is still handled
        QCOMPARE(bar->value(), 0);
        QVERIFY(other->hasFocus());
    }
};

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
