#pragma once
// The sales-support upkeep windows of the catalogue: "Muadil Stok Tanımlama"
// (equivalence groups), "Tamamlayıcı Grup Stok Tanımlama" (complementary
// groups and their members, master and detail) and "Robot Kelime Kayıtları"
// (search word substitutions, on the record screen base).
#include "catalogue/muadiltanimlama.h"
#include "catalogue/robotkelime.h"
#include "catalogue/tamamlayicitanimlama.h"
#include "ui/common/baseform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace bx::signin {
struct AppContext;
}

namespace bx::ui {

class Grid;
using HataIsleyici = std::function<void(const std::exception &)>;

class MuadilTanimlamaEkrani : public QDialog {
    Q_OBJECT
public:
    MuadilTanimlamaEkrani(signin::AppContext &ctx, QWidget *parent = nullptr);
    ~MuadilTanimlamaEkrani() override;

    catalogue::MuadilTanimlama &tanim() { return *m_tanim; }
    // On showing: the brand list and one search.
    void yukle();
    void bul();
    // The selected rows of the list.
    QList<int> secilenler() const;
    void muadilYap();
    void muadildenCikar();

    QLineEdit *edtHizliArama, *edtMuadilId;
    QComboBox *cmbMarka;
    QPushButton *btnBul, *btnMuadilYap, *btnMuadildenCikar, *btnExcel, *btnKapat;
    Grid *grid;
    HataIsleyici hataYakala;

private:
    signin::AppContext &m_ctx;
    std::unique_ptr<catalogue::MuadilTanimlama> m_tanim;
    void guvenli(const std::function<void()> &is);
};

class TamamlayiciTanimlamaEkrani : public QDialog {
    Q_OBJECT
public:
    TamamlayiciTanimlamaEkrani(signin::AppContext &ctx, QWidget *parent = nullptr);
    ~TamamlayiciTanimlamaEkrani() override;

    catalogue::TamamlayiciTanimlama &tanim() { return *m_tanim; }
    void yukle();

    // Groups: the name box edits the focused group, or a new one after "Yeni Grup".
    Grid *grdGruplar;
    QLineEdit *edtGrupAdi;
    QPushButton *btnYeniGrup, *btnGrupKaydet, *btnGrupSil, *btnGrupAra;
    // Members of the focused group, the same way.
    Grid *grdUyeler;
    QLineEdit *edtStokKodu;
    QPushButton *btnYeniUye, *btnUyeKaydet, *btnUyeSil, *btnStokAra;
    QPushButton *btnKapat;
    HataIsleyici hataYakala;

    void yeniGrup();
    void grupKaydet();
    void grupSil();
    void yeniUye();
    void uyeKaydet();
    void uyeSil();

private:
    std::unique_ptr<catalogue::TamamlayiciTanimlama> m_tanim;
    bool m_yeniGrup = false;
    bool m_yeniUye = false;
    void guvenli(const std::function<void()> &is);
    void gruplariGoster();
    void uyeleriGoster();
};

class RobotKelimeEkrani : public TBaseForm, public catalogue::IRobotKelimeView {
    Q_OBJECT
public:
    RobotKelimeEkrani(signin::AppContext &ctx, QWidget *parent = nullptr);
    ~RobotKelimeEkrani() override;

    catalogue::RobotKelime &kayit() { return *m_kayit; }
    QLineEdit *edtDogru, *edtYanlis;
    Grid *grid;
    HataIsleyici hataYakala;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<catalogue::RobotKelime> m_kayit;
    bool m_gosterildi = false;
    void alanlariGoster() override;
    void dogruKelimeyeOdaklan() override;
    void listeYenilendi() override;
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
