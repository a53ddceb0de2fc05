#pragma once
// The lookup dialog: one captioned search field per column under "Bul", the
// result list on the right, "Tamam" and "İptal" at the bottom. Nothing is read
// until the first search; Enter in a search field searches, Enter or a double
// click in the list chooses.
#include "dialogs/dialogs.h"
#include "dialogs/listdef.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace bx::ui {

class Grid;

class TBaseRehberForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 682;
    static constexpr int kDesignHeight = 440;

    explicit TBaseRehberForm(const dialogs::LookupRequest &request, QWidget *parent = nullptr);
    ~TBaseRehberForm() override;

    // The chosen key; empty unless a row was chosen.
    QString result() const { return m_result; }

    QList<QLineEdit *> searchFields() const { return m_fields; }
    QLineEdit *searchField(const QString &field) const;
    QPushButton *btnBul() const { return m_btnBul; }
    QPushButton *btnTamam() const { return m_btnTamam; }
    QPushButton *btnIptal() const { return m_btnIptal; }
    Grid *grid() const { return m_grid; }

    // Shown for a search that failed.
    void setErrorHandler(std::function<void(const QString &)> h) { m_onError = std::move(h); }
    // Shows "Excel'e Aktar" in the list's context menu.
    void setExportHandler(std::function<void(const dialogs::ListDef &)> h);

    void btnBulClick();
    // Takes the current row's key and closes; does nothing without rows.
    void choose();

private:
    dialogs::LookupRequest m_request;
    dialogs::ListDef m_list;
    QList<QLineEdit *> m_fields;
    QPushButton *m_btnBul;
    QPushButton *m_btnTamam;
    QPushButton *m_btnIptal;
    Grid *m_grid;
    QString m_result;
    std::function<void(const QString &)> m_onError;
    QMetaObject::Connection m_focusWatch;

    void focusMoved(QWidget *now);
};

} // namespace bx::ui
