/*
 * Shows a ListModel in a table with its own cell painting, header and totals bar, and turns keys,
 * clicks and menus into signals and calls. Two row numberings meet here: model rows follow the
 * order on screen, source rows index the list's row set. Grid translates between them, so its
 * signals and its current-row methods speak in source rows. Widths are kept by lower-case field
 * name and put back after each model reset. The totals bar is a separate widget that reads the
 * model and the header's geometry, so it has to be repainted when either changes.
 */
#include "ui/common/grid.h"
#include "db/values.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>

namespace bx::ui {

// Most cells of a screen are a line of text on the row's colour. The style
// works out several item rectangles for every cell and lays its text out
// line by line, about half of what a screenful of a wide list cost to paint;
// such cells are drawn directly, to the same places, in the same colours and
// with the same elision. Selection, focus, icons, check boxes and texts of
// several lines stay with the style.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Tries the short way first and falls through to the base class whenever a condition fails. A
    // display value that is not a string also goes there, because the base delegate formats
    // numbers and dates by locale.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!(option.state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
            // One call for everything a plain cell shows.
            std::array<QModelRoleData, kRoles> roles{QModelRoleData(Qt::CheckStateRole), QModelRoleData(Qt::DecorationRole),
                                                     QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::BackgroundRole),
                                                     QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::FontRole),
                                                     QModelRoleData(Qt::TextAlignmentRole)};
            // The roles are read back by their place in the array, 0 to 2 here and 3 to 6 in
            // paintLine, so the order and kRoles must change together with both.
            index.multiData(roles);
            if (!roles[0].data().isValid() && !roles[1].data().isValid()) {
                const QVariant &shown = roles[2].data();
                // A cell without a value counts as empty text: it gets its background and nothing
                // else.
                if (!shown.isValid() || shown.typeId() == QMetaType::QString) {
                    const QString text = shown.toString();
                    if (!text.contains(u'\n')) {
                        paintLine(p, option, roles, text);
                        return;
                    }
                }
            }
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    static constexpr size_t kRoles = 7;
    static void paintLine(QPainter *p, const QStyleOptionViewItem &option, const std::array<QModelRoleData, kRoles> &roles,
                          const QString &text)
    {
        const QVariant &background = roles[3].data();
        // Without a brush nothing is filled, and the row colour the table has already painted
        // shows through.
        if (background.canConvert<QBrush>()) {
            const QPointF origin = p->brushOrigin();
            // A patterned brush starts at the cell's corner; the old origin is put back because
            // the painter is shared with the other cells.
            p->setBrushOrigin(option.rect.topLeft());
            p->fillRect(option.rect, qvariant_cast<QBrush>(background));
            p->setBrushOrigin(origin);
        }
        if (text.isEmpty()) return;

        // Picks the palette group for the text: disabled, or for an enabled cell normal in the
        // active window and inactive elsewhere.
        QPalette::ColorGroup group = QPalette::Disabled;
        if (option.state & QStyle::State_Enabled)
            group = (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
        const QVariant &foreground = roles[4].data();
        const QColor pen = foreground.canConvert<QBrush>() ? qvariant_cast<QBrush>(foreground).color()
                                                           : option.palette.color(group, QPalette::Text);
        const QVariant &fontValue = roles[5].data();
        // Attributes the model's font sets win and the rest come from the view, so a font that
        // only asks for bold keeps the view's family and size.
        const QFont font = fontValue.isValid() ? qvariant_cast<QFont>(fontValue).resolve(option.font) : option.font;
        const QVariant &alignValue = roles[6].data();
        const Qt::Alignment align = alignValue.isValid() ? Qt::Alignment(alignValue.toInt()) : option.displayAlignment;

        const QWidget *w = option.widget;
        const QStyle *style = w ? w->style() : QApplication::style();
        // The side margin of the text: with a style metric of 2 it is 3, which leaves 94 of a 100
        // pixel cell.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r = option.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetrics fm(font);
        const QString line = fm.horizontalAdvance(text) > r.width() ? fm.elidedText(text, option.textElideMode, r.width()) : text;
        p->save();
        p->setFont(font);
        p->setPen(pen);
        // The alignment is mirrored for right-to-left layouts.
        p->drawText(r, int(QStyle::visualAlignment(option.direction, align)) | Qt::TextSingleLine, line);
        p->restore();
    }
};

// Stores no totals: each paint asks the model again, so an update call is enough after a change.
// The view and the model are not owned and must live as long as the bar is painted.
class GridFooter : public QWidget {
public:
    GridFooter(TableView *view, ListModel *model, QWidget *parent)
        : QWidget(parent), m_view(view), m_model(model)
    {
        setFixedHeight(fontMetrics().height() + 8);
        setAccessibleName(QStringLiteral("Toplam"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().mid().color());
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().text().color());
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QHeaderView *h = m_view->horizontalHeader();
        // The viewport's left edge in the bar's own coordinates; the view must sit inside the
        // bar's parent for mapTo to work. With an edge at 1 and a 100 wide column scrolled to -40,
        // the text area starts at -36 and is 94 wide.
        const int x0 = m_view->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        for (int c = 0; c < m_model->columnCount(); ++c) {
            if (h->isSectionHidden(c)) continue;
            const QString text = m_model->footerText(c);
            if (text.isEmpty()) continue;
            const QRect r(x0 + h->sectionViewportPosition(c) + 3, 0, h->sectionSize(c) - 6, height());
            const dialogs::ListColumn *col = m_model->column(c);
            // A missing column and every alignment other than left or centre end up on the right.
            const Qt::Alignment a = col && col->align == dialogs::Align::Left     ? Qt::AlignLeft
                                    : col && col->align == dialogs::Align::Center ? Qt::AlignHCenter
                                                                                  : Qt::AlignRight;
            p.drawText(r, int(a | Qt::AlignVCenter), text);
        }
    }

private:
    TableView *m_view;
    ListModel *m_model;
};

// The header's captions, cut at their end to fit their column. The style
// sheet's header centres a caption and clips it at both sides whatever the
// header's elide mode; a caption cut before it reaches the style fits instead.
class CaptionHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter *p, const QRect &rect, int logicalIndex) const override
    {
        // The base class calls initStyleOptionForIndex while painting; the flag tells that call
        // from those that measure. It is mutable because both overrides are const.
        m_painting = true;
        QHeaderView::paintSection(p, rect, logicalIndex);
        m_painting = false;
    }
    void initStyleOptionForIndex(QStyleOptionHeader *o, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(o, logicalIndex);
        // Only for painting: a size worked out from the contents wants the whole caption.
        if (!m_painting || o->text.isEmpty()) return;
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, o, this);
        // A 120 wide section with margin 4 leaves 112; a sort mark of 12 takes 16 more with its
        // margin, leaving 96 for the caption.
        int room = sectionSize(logicalIndex) - 2 * margin;
        if (o->sortIndicator != QStyleOptionHeader::None)
            room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, o, this) + margin;
        if (!o->icon.isNull())
            room -= style()->pixelMetric(QStyle::PM_SmallIconSize, o, this) + margin;
        // In a very narrow column the room can be negative, so it is raised to 0 before the text
        // is cut.
        if (o->fontMetrics.horizontalAdvance(o->text) > room)
            o->text = o->fontMetrics.elidedText(o->text, Qt::ElideRight, qMax(0, room));
    }

private:
    mutable bool m_painting = false;
};

TableView::TableView(QWidget *parent) : QTableView(parent)
{
    // Replaces the table's own header, so it must come before anything that configures or connects
    // to the header. A new QHeaderView doesn't react to clicks, which sorting needs.
    auto *header = new CaptionHeader(Qt::Horizontal, this);
    header->setSectionsClickable(true);
    setHorizontalHeader(header);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Leaves Enter and the double click free for choosing a row.
    setEditTriggers(NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    // Word wrap is off, so one line of text plus 6 pixels fits every row, and the fixed mode keeps
    // rows from being resized.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    // Rows that arrive below the shown ones need the scroll bar's new range,
    // not the whole grid laid out and painted again, which the table does for
    // every batch a long result brings; rows that come into sight are painted,
    // and fewer rows take the table's own way.
    disconnect(verticalHeader(), SIGNAL(sectionCountChanged(int, int)), this, SLOT(rowCountChanged(int, int)));
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, [this](int before, int now) {
        // The table's own handler was disconnected above, so it is called by hand when rows
        // disappear.
        if (now < before) {
            rowCountChanged(before, now);
            return;
        }
        updateGeometries();
        // The lowest row in sight, or -1 when the rows don't fill the viewport. The first new row
        // has the number "before": with last at 19, growth from 500 to 1000 paints nothing, while
        // growth from 10 does.
        const int last = rowAt(viewport()->height() - 1);
        if (last < 0 || before <= last) viewport()->update();
    });
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
}

void TableView::wheelEvent(QWheelEvent *e)
{
    // One step per notch towards the user scrolls down; the event never passes on.
    m_wheelRest += e->angleDelta().y();
    // Small deltas add up to whole notches of 120: three of 50 make 150, which is one step with 30
    // left over. Division rounds towards zero, so both directions behave alike.
    const int steps = m_wheelRest / 120;
    m_wheelRest -= steps * 120;
    if (steps != 0) {
        QScrollBar *bar = verticalScrollBar();
        // With a single step of 1 and 3 lines per notch, one notch moves three rows; the bar
        // itself stops at its ends.
        bar->setValue(bar->value() - steps * bar->singleStep() * QApplication::wheelScrollLines());
    }
    e->accept();
}

// Accepting the key keeps it from the dialog, whose default button it would press. With Ctrl or
// Shift held it takes the table's normal way.
void TableView::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        emit enterPressed();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

Grid::Grid(QWidget *parent) : QWidget(parent)
{
    m_model = new ListModel(this);
    m_view = new TableView(this);
    m_view->setModel(m_model);
    m_view->setSortingEnabled(true);
    m_view->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 tells the header that no column is sorted.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_footer = new GridFooter(m_view, m_model, this);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(m_view);
    lay->addWidget(m_footer);
    // Setting the focus on the grid lands in the table.
    setFocusProxy(m_view);

    auto refreshFooter = [this] { m_footer->update(); };
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, m_footer, refreshFooter);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, refreshFooter);
    connect(m_model, &QAbstractItemModel::dataChanged, m_footer, refreshFooter);
    connect(m_model, &QAbstractItemModel::modelReset, m_footer, refreshFooter);

    connect(m_view, &TableView::enterPressed, this, [this] {
        if (currentRow() >= 0) emit rowChosen(currentRow());
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid()) emit rowChosen(m_model->sourceRow(i.row()));
    });
    // setModel creates the selection model, so this connection has to come after it. An invalid
    // current index is reported as -1.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur) { emit currentRowChanged(cur.isValid() ? m_model->sourceRow(cur.row()) : -1); });
    connect(m_view, &QWidget::customContextMenuRequested, this, &Grid::showContextMenu);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { applyWidths(); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
        // applyWidths resizes sections too, and without the flag each default width would be
        // stored as if the user had dragged it. Hiding a column reports size 0, which must not
        // replace its width.
        if (m_applyingWidths || size <= 0) return;
        if (const dialogs::ListColumn *col = m_model->column(c)) m_widths.insert(col->field.toLower(), size);
    });
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to the focused table, so several grids on one screen don't compete for
    // it.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &Grid::copyCurrentCell);
    m_view->addAction(copy);
    // Stays hidden until applyWidths finds that the list has totals.
    m_footer->hide();
}

// The list is passed on by pointer, so its owner can swap the rows and call reload. A null list is
// treated as sortable.
void Grid::setList(dialogs::ListDef *list)
{
    m_model->setList(list);
    // A list that is not to be sorted keeps its order whatever header is clicked.
    const bool sirala = !list || list->sortable;
    m_view->setSortingEnabled(sirala);
    m_view->horizontalHeader()->setSortIndicatorShown(sirala);
}

void Grid::rowsArrived()
{
    m_model->rowsAppended();
    // The constructor repaints the bar on data changes and resets only, so added rows need this
    // call.
    m_footer->update();
}

// For rows replaced as a whole: the header drops its sort mark along with the old rows.
void Grid::reload()
{
    m_model->reload();
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

QHash<QString, int> Grid::columnWidths() const
{
    return m_widths;
}

// Merges into the known widths instead of replacing them. Keys ignore case, so a width stored for
// "KOD" reaches the column "Kod"; values of 0 or less are skipped.
void Grid::setColumnWidths(const QHash<QString, int> &widths)
{
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        if (it.value() > 0) m_widths.insert(it.key().toLower(), it.value());
    applyWidths();
}

// Uses the remembered width of a field, or the column's own when there is none. Since it runs at
// every model reset, the totals bar also appears and disappears with the list.
void Grid::applyWidths()
{
    m_applyingWidths = true;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (const dialogs::ListColumn *col = m_model->column(c))
            m_view->setColumnWidth(c, m_widths.value(col->field.toLower(), col->width));
    m_applyingWidths = false;
    m_footer->setVisible(m_model->hasFooter());
    m_footer->update();
}

bool Grid::footerShown() const
{
    // isHidden looks only at the bar's own state, so the answer is right even before the window is
    // shown.
    return m_model->hasFooter() && !m_footer->isHidden();
}

int Grid::currentRow() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? m_model->sourceRow(i.row()) : -1;
}

void Grid::setCurrentRow(int sourceRow)
{
    // The model hands out rows in portions. If the wanted row lies beyond those handed out so far,
    // the loop below fetches until it is there or nothing is left; a negative model row leaves the
    // selection alone.
    int mr = m_model->modelRow(sourceRow);
    if (mr < 0) return;
    while (mr >= m_model->rowCount() && m_model->canFetchMore({})) m_model->fetchMore({});
    // Keeps the current column, or takes the first when no cell is current and the column is -1.
    const QModelIndex i = m_model->index(mr, qMax(0, m_view->currentIndex().column()));
    m_view->setCurrentIndex(i);
    m_view->scrollTo(i);
}

// Reads the stored value from the row set, not the text on screen. Without a current row, without
// rows or with an unknown field the result is an invalid QVariant.
QVariant Grid::currentValue(const QString &field) const
{
    const int r = currentRow();
    const dialogs::ListDef *l = list();
    if (r < 0 || !l || !l->rows) return {};
    const int c = l->rows->indexOf(field);
    return c < 0 ? QVariant() : l->rows->at(r, c);
}

QString Grid::currentCellText() const
{
    const QModelIndex i = m_view->currentIndex();
    if (!i.isValid()) return QString();
    const QString shown = m_model->displayText(i.row(), i.column());
    if (!shown.isEmpty()) return shown;
    // A cell that shows no text still yields its raw value as text.
    return db::asText(m_model->data(i, ListModel::RawRole));
}

void Grid::copyCurrentCell()
{
    // Without a current cell the clipboard keeps its content.
    if (m_view->currentIndex().isValid())
        QGuiApplication::clipboard()->setText(currentCellText());
}

void Grid::exportList()
{
    const dialogs::ListDef *l = list();
    if (!m_export || !l) return;
    // Comes before the rows are counted below, so that rows it brings in are exported too.
    m_model->readRest();
    m_footer->update();
    if (!l->rows) {
        m_export(*l);
        return;
    }
    // The file holds the rows in the order the list shows them (a header click sorts them).
    dialogs::ListDef gorunen = *l;
    // The sorted rows go into a new set inside a copy of the definition; the list on screen is not
    // touched.
    auto rows = std::make_shared<db::RowSet>(db::RowSet::sameColumns(*l->rows));
    const int n = l->rows->rowCount();
    // Counts the row set, not the model, which may have handed out fewer rows. If sorting shows
    // source rows 2, 0, 1, the first exported row is source row 2.
    for (int m = 0; m < n; ++m) rows->appendRowOf(*l->rows, m_model->sourceRow(m));
    gorunen.rows = rows;
    // The handler gets a reference to a local, valid only during the call.
    m_export(gorunen);
}

void Grid::fillContextMenu(QMenu &menu, int sourceRow)
{
    if (m_menuHook) m_menuHook(menu, sourceRow);
    if (m_export) {
        // The separator appears only when the hook has added entries of its own.
        if (!menu.isEmpty()) menu.addSeparator();
        menu.addAction(QStringLiteral("Excel'e Aktar"), this, &Grid::exportList);
    }
}

void Grid::showContextMenu(const QPoint &pos)
{
    const QModelIndex i = m_view->indexAt(pos);
    // Makes the clicked row current first, so menu actions that use the current row mean this one.
    // A click below the rows keeps the current row and passes -1 to the hook.
    if (i.isValid()) m_view->setCurrentIndex(i);
    QMenu menu(this);
    fillContextMenu(menu, i.isValid() ? m_model->sourceRow(i.row()) : -1);
    // The position is relative to the viewport, not to the table with its header.
    if (!menu.isEmpty()) menu.exec(m_view->viewport()->mapToGlobal(pos));
}

} // namespace bx::ui
