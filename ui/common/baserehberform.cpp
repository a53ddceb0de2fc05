/*
 * Runs one lookup from a request. The constructor builds one edit per column and gives the grid
 * the address of the dialog's own list; "Bul" passes the edits' texts to the request's search
 * function and swaps the rows in that list; choosing a row stores its key as text and accepts.
 * Fields, columns and search texts share one order, so an index means the same in all three. The
 * focus decides whether Enter searches or chooses.
 */
#include "ui/common/baserehberform.h"
#include "db/dberror.h"
#include "db/values.h"
#include "ui/common/grid.h"
#include "ui/common/frmuyari.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace bx::ui {

TBaseRehberForm::TBaseRehberForm(const dialogs::LookupRequest &request, QWidget *parent)
    : QDialog(parent), m_request(request)
{
    setObjectName(QStringLiteral("BaseRehberForm"));
    setWindowTitle(request.caption);
    // Without a list there are no columns, hence no fields, and the search gets an empty list of
    // texts.
    if (request.list) {
        m_list.name = request.list->name;
        m_list.columns = request.list->columns;
        m_list.rowStyle = request.list->rowStyle;
    }
    // The rows go into the dialog's own definition, so a search never changes the one in the
    // request.
    m_list.rows = std::make_shared<db::RowSet>();

    // Left: "Bul" over one caption bar and field per column.
    m_btnBul = new QPushButton(QStringLiteral("Bul"), this);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    m_btnBul->setDefault(true);
    connect(m_btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);

    auto *fieldsPanel = new QWidget;
    auto *fieldsLay = new QVBoxLayout(fieldsPanel);
    fieldsLay->setContentsMargins(0, 0, 0, 0);
    fieldsLay->setSpacing(0);
    for (const dialogs::ListColumn &c : m_list.columns) {
        auto *cap = new QLabel(c.caption, fieldsPanel);
        cap->setFixedSize(175, 20);
        cap->setStyleSheet(QStringLiteral("background-color: grey; color: white; padding-left: 3px;"));
        auto *edit = new QLineEdit(fieldsPanel);
        edit->setObjectName(QStringLiteral("edt_") + c.field);
        edit->setAccessibleName(c.caption);
        edit->setFixedSize(175, 24);
        cap->setBuddy(edit);
        fieldsLay->addWidget(cap);
        fieldsLay->addWidget(edit);
        // Field i belongs to column i; searchField and the focus loop below rely on it.
        m_fields << edit;
    }
    fieldsLay->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(fieldsPanel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The fields are 175 wide; the other 20 leave room for the vertical scroll bar when the
    // columns don't fit the height.
    scroll->setFixedWidth(175 + 20);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *left = new QVBoxLayout;
    left->addWidget(m_btnBul);
    left->addWidget(scroll, 1);

    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grdRehber"));
    m_grid->view()->setAccessibleName(request.caption);
    m_grid->setList(&m_list);
    // The row number is dropped because choose reads the grid's current row itself, as it also
    // must for "Tamam".
    connect(m_grid, &Grid::rowChosen, this, [this](int) { choose(); });

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // Buttons in a dialog are auto-default: with the focus they would take the default role from
    // "Bul".
    m_btnTamam->setAutoDefault(false);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    m_btnIptal->setAutoDefault(false);
    connect(m_btnTamam, &QPushButton::clicked, this, &TBaseRehberForm::choose);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *mid = new QHBoxLayout;
    mid->addLayout(left);
    mid->addWidget(m_grid, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_btnTamam);
    bottom->addWidget(m_btnIptal);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(mid, 1);
    lay->addLayout(bottom);

    // A width of 900 is used as it is, 0 or less gives 682; the height is fixed by the design.
    resize(request.width > 0 ? request.width : kDesignWidth, kDesignHeight);

    // Focus goes to the field whose name matches exactly; none otherwise.
    for (int i = 0; i < m_list.columns.size(); ++i)
        if (!request.focusField.isEmpty() && m_list.columns[i].field == request.focusField) {
            m_fields[i]->setFocus();
            break;
        }

    // Connected last because focusMoved uses the grid and "Bul". The signal reports focus changes
    // of the whole application, and the new widget is null when the focus leaves it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

TBaseRehberForm::~TBaseRehberForm()
{
    // Children going away move the focus; the buttons may already be gone.
    disconnect(m_focusWatch);
}

QLineEdit *TBaseRehberForm::searchField(const QString &field) const
{
    for (int i = 0; i < m_list.columns.size(); ++i)
        if (m_list.columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return m_fields[i];
    return nullptr;
}

void TBaseRehberForm::setExportHandler(std::function<void(const dialogs::ListDef &)> h)
{
    m_grid->setExportHandler(std::move(h));
}

void TBaseRehberForm::focusMoved(QWidget *now)
{
    // In the list Enter chooses; elsewhere it searches.
    const bool inList = now && (now == m_grid->view() || m_grid->view()->isAncestorOf(now));
    // Enter in a field rises to the dialog and clicks the default button; in the list TableView
    // takes it first.
    m_btnBul->setDefault(!inList);
}

void TBaseRehberForm::btnBulClick()
{
    if (!m_request.search) return;
    QStringList texts;
    for (QLineEdit *e : m_fields) texts << e->text();
    db::RowSetPtr rows;
    try {
        // Override cursors stack up, so each set needs one restore; on an error it comes before
        // the message is shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        rows = m_request.search(texts);
        QApplication::restoreOverrideCursor();
    } catch (const util::Error &e) {
        QApplication::restoreOverrideCursor();
        const QString text = QStringLiteral("Hata : ") + e.message();
        if (m_onError) m_onError(text);
        else TfrmUyari::showMessage(text, 1, this);
        // The old rows are still in place, so a failed search leaves the previous result on
        // screen.
        return;
    }
    m_list.rows = rows ? rows : std::make_shared<db::RowSet>();
    // The model must know the new rows before its first row can be translated to the source row
    // that setCurrentRow expects.
    m_grid->reload();
    m_grid->view()->setFocus();
    if (m_grid->model()->rowCount() > 0) m_grid->setCurrentRow(m_grid->model()->sourceRow(0));
}

void TBaseRehberForm::choose()
{
    const int row = m_grid->currentRow();
    if (row < 0 || !m_list.rows || m_list.rows->rowCount() == 0) return;
    const int col = m_list.rows->indexOf(m_request.keyField);
    // A result without the key field leaves the dialog open and the result empty.
    if (col < 0) return;
    // The current row is a source row, so it addresses the row set directly even when the list is
    // shown sorted.
    m_result = bx::db::asText(m_list.rows->at(row, col));
    accept();
}

} // namespace bx::ui
