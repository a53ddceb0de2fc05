#pragma once
// The "OEM Numaraları" tab of the search page: the OEM numbers and text of
// the stock in focus (catalogue::OemSayfasi). Enter in the list does what
// Enter does on the search list.
#include "catalogue/urunbilgi.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;

namespace bx::db {
class Connection;
}

namespace bx::ui {

class OemNumaralariSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit OemNumaralariSayfasi(db::Connection &db, QWidget *parent = nullptr);
    ~OemNumaralariSayfasi() override;

    // Reads the numbers of the focused row of `liste`; raises a database error.
    void yukle(const catalogue::ISonucListesi *liste, bool sonucAcik);
    // Shows what was read last.
    void yenile();

    QLabel *lblOemStokKodu, *lblOemStokAdi;
    QPlainTextEdit *memOem;
    QTreeWidget *lstOem;

signals:
    void enterBasildi();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::unique_ptr<catalogue::OemSayfasi> m_oem;
};

} // namespace bx::ui
