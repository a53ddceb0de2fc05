#pragma once
// The search page: criteria, the list procedure call, the search log, the
// history behind "<", and the result set shared with the grid, the product
// information panel and the picture viewer. Widget-free: a screen binds to
// IAramaView and calls the handlers below.
#include "catalogue/katalogayar.h"
#include "catalogue/sonucgrid.h"
#include "db/query.h"
#include "signin/calisancari.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <memory>
#include <optional>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::catalogue {

// One slot of the search history.
struct TArama {
    QString Hizli;
    bool Kmp = false;
    bool Yeni = false;
    int StokDurumu = -1;
    QString Tedarikci;
    QString AracMarka;
    QString AracModel;
    QString OrjinalKodu;
    QString GrupKodu;
};

// An entry of a value/description pick list.
struct KodAciklama {
    QString Kod;
    QString Aciklama;
};

// The "Stok Durumu" pick list: position 0 is the blank entry.
const QList<KodAciklama> &stokDurumGirdileri();

// The boxes of the criteria panel and the lists behind the pick boxes.
struct AramaKriter {
    QString AracMarka;
    QString AracModel;
    int StokDurumu = -1; // position in stokDurumGirdileri(), -1 none
    QString Hizli;
    QString Tedarikci;
    int AnaKategori = -1; // position in AnaKategoriler, -1 none
    int AltKategori = -1; // position in AltKategoriler
    int AltGrup2 = -1;    // position in AltGruplar2
    bool Kampanya = false;
    bool Yeni = false;
    bool Yedek = false;  // the spare box of some editions
    QString OrjinalKodu; // part-code box
    QString GrupKodu;    // group-code box
    // Hidden, set for one search by the equivalents / complementary actions.
    QString Muadil;
    QString Tamamlayici;

    QStringList Tedarikciler;
    QStringList AracMarkalar;
    QStringList AracModeller;
    QList<KodAciklama> AnaKategoriler;
    QList<KodAciklama> AltKategoriler;
    QList<KodAciklama> AltGruplar2;

    // Shown texts of the pick boxes (empty when nothing is chosen).
    QString anaKategoriMetni() const;
    QString altKategoriMetni() const;
    QString altGrup2Metni() const;
};

// The fourteen parameters of the list procedure.
struct ListeParametre {
    QString METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM;
    bool KMP = false;
    bool YENI = false;
    bool ISPLASIYER = false;

    void bind(bx::db::Query &q) const;
};

inline const QString kListeParametreleri = QStringLiteral(
    " :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");

// Criteria -> parameters, edition overrides applied.
ListeParametre listeParametreleri(const AramaKriter &k, const signin::TProgramUser &user, const QString &companyBr);
// True when at least one criterion is filled (the blank "Stok Durumu" entry counts).
bool kriterDolu(const AramaKriter &k);
// The criteria summary written to the search log.
QString kisitMetni(const AramaKriter &k);
// The not-found message; empty when nothing is worth saying.
QString bulunamadiMesaji(const AramaKriter &k);

// What the search page needs from its screen.
class IAramaView {
public:
    virtual ~IAramaView() = default;
    // The logic changed boxes or lists: show kriter() again.
    virtual void kriterleriGoster() = 0;
    virtual bool aramaSayfasiAcik() const = 0;
    // Switch the work area to the search page, press "Arama", focus the quick-search box.
    virtual void aramaSayfasinaGec() = 0;
    virtual void stokListesiSekmesineGec() = 0;
    virtual void hizliAramayaOdaklan() = 0;
    virtual void sonucListesineOdaklan() = 0;
    virtual void bulEtkin(bool etkin) = 0;
    // The result opened or closed (the ListDef's rows changed).
    virtual void sonucDegisti() = 0;
    // Catalogue view on/off: button caption and picture column changed in the ListDef.
    virtual void gorunumDegisti(bool katalog) = 0;
    // The activity clock of the main window.
    virtual QTime aktifSure() const = 0;
    virtual bool urunBilgiPaneliAcik() const = 0;
    virtual void urunBilgiMetniGoster(const QString &metin) = 0;
    // How many result rows the screen shows at once; 0 when it cannot tell.
    virtual int ekrandakiSatir() const { return 0; }
};

class TAramaSayfasi : public ISonucListesi, public signin::ICariSayfasi {
public:
    TAramaSayfasi(bx::db::Connection &db, signin::TProgramUser &user, const KatalogAyar &ayar, dialogs::Dialogs &dialogs,
                  IAramaView &view, IKatalogIslemleri *islemler = nullptr);

    AramaKriter &kriter() { return m_k; }
    const AramaKriter &kriter() const { return m_k; }

    // Criteria lists, after sign-in: suppliers, vehicle brands, main categories.
    void kriterListeleriniYukle();
    // The "Alt Ürün Grubu 2" list of the one edition that fills it.
    void altGrup2Yukle();

    // Handlers.
    void aracMarkaDegisti(const QString &marka);
    void anaKategoriDegisti(int pozisyon);
    void actBul();
    // Clears the criteria and the list; `sayfayaGec`: and brings the search page to the front (F3).
    void actTemizle(bool sayfayaGec = true);
    void oncekiArama();
    void gorunumDegistir();
    // Searches once with the hidden criteria, then forgets them.
    void muadilAra(const QString &muadilKod);
    // "FIRSAT ÜRÜNLERİNİ GETİR": a fresh search for the group code "E".
    void firsatUrunleri();
    void tamamlayiciAra(const QString &uyeListesi);
    // ICariSayfasi: the working customer changed. Shown, the search runs again
    // when a criterion is filled, else the list is cleared; not shown, the
    // list of the previous customer's prices is cleared and nothing is searched.
    bool sayfaAcik() const override { return m_view.aramaSayfasiAcik(); }
    void cariDegisti() override;
    void cariDegistiArkada() override { sonucuKapat(); }

    // Result. A large result comes in pieces: the first screenful at once,
    // the rest by dilimOku() from the screen's idle time, so typing is never
    // held up; a new search, a customer change or closing the page drops the rest.
    // The first read is the rows the screen shows, at most kIlkSatir, and
    // kIlkSatir when the screen cannot tell: where few rows match among many
    // candidates, every row read before the first paint costs a search.
    static constexpr int kIlkSatir = 100;
    int ilkOkunacakSatir() const;
    bx::db::Query &qryListe() { return m_qry; }
    bool sonucAcik() const { return m_qry.isOpen(); }
    bool sonucBos() const { return m_qry.isEmpty(); }
    bool okumaSuruyor() const { return m_qry.isOpen() && !m_qry.allRead(); }
    // Reads on for about `ms` milliseconds; true while rows remain.
    bool dilimOku(int ms);
    // Reads every remaining row (what needs them all: a sort, an export, the last row).
    void tumunuOku();
    // Frees the result a new search replaced, which is kept until the new one
    // is on screen; the next read frees it too.
    void eskiSonucuBirak();
    bool katalogGorunum() const { return m_katalog; }
    QString prosedurAdi() const { return m_katalog ? QStringLiteral("ap_ListeNew") : QStringLiteral("ap_Liste"); }
    QString gorunumDugmesiMetni() const { return m_katalog ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"); }
    SonucGrid &grid() { return *m_grid; }
    dialogs::ListDef &liste() { return m_grid->liste(); }

    // The screen reports row moves; the product information text follows them.
    void satirDegisti(int satir);
    void urunBilgiPaneliDegisti(bool gorunur);
    // Enter on the result list; true when the key was used.
    bool enterTusu();
    void ciftTiklama(int satir, const QString &alan);

    // ISonucListesi; the row count is of the whole result, read to its end.
    int satir() const override { return m_satir; }
    int satirSayisi() const override;
    void satiraGit(int satir) override;
    QString deger(int satir, const QString &alan) const override;

    const std::array<TArama, 4> &gecmis() const { return m_gecmis; }
    int gecmisPozisyon() const { return m_pos; }

private:
    bx::db::Connection &m_db;
    signin::TProgramUser &m_user;
    const KatalogAyar &m_ayar;
    dialogs::Dialogs &m_dialogs;
    IAramaView &m_view;
    IKatalogIslemleri *m_islemler;
    AramaKriter m_k;
    bx::db::Query m_qry;
    bx::db::RowSetPtr m_birakilacak;
    std::unique_ptr<SonucGrid> m_grid;
    // The search log line waits for the row count until the result is read whole.
    struct BekleyenKayit {
        QString kisit;
        QTime aktifSure;
    };
    std::optional<BekleyenKayit> m_kayit;
    std::array<TArama, 4> m_gecmis{};
    int m_pos = 0;
    bool m_katalog = false;
    bool m_satirTakip = true; // product information follows row moves
    int m_satir = 0;

    void sonucuKapat();
    void gecmiseEkle();
    void aramaKaydi(const BekleyenKayit &k, int sonuc);
    void okumaBitti();
    void urunBilgiOku();
};

} // namespace bx::catalogue
