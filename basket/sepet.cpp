/*
 * Keeps the working customer's basket: it loads the lines and totals from the server, changes them
 * by statements and loads them again, so what is shown comes from the database and not from local
 * arithmetic on lines. Adding or editing a line goes through the shared TStokBilgi and an order
 * editor, and the free functions here read, insert and update the single line behind it. The
 * focused row and one ticked box not yet written are held between calls and must be dealt with
 * before the rows are replaced. The rest describes the basket's list and which columns a user may
 * see.
 */
#include "basket/sepet.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "catalogue/sonucgrid.h"

namespace bx::basket {

namespace {

// The parameters that insert and update have in common, so a field added here must appear in the
// text of both statements. The keys differ and are set by the callers: customer and product for a
// new line, inckeyno for an existing one.
void sepetParametreleri(db::Query &q, const signin::TProgramUser &user, const SepetSatiri &s)
{
    q.setParam(QStringLiteral("miktar"), s.miktar);
    q.setParam(QStringLiteral("plasiyermi"), metin(user.Plasiyermi));
    q.setParam(QStringLiteral("plasiyer_kodu"), metin(user.PlasiyerKodu));
    q.setParam(QStringLiteral("terminal_no"), user.TerninalNo);
    q.setParam(QStringLiteral("cep_isk"), s.cepIsk);
    q.setParam(QStringLiteral("kayit_id"), metin(user.kayitId()));
    q.setParam(QStringLiteral("sp_not"), metin(s.spNot));
    q.setParam(QStringLiteral("OZELFIYAT"), s.ozelFiyat);
}

} // namespace

// The new line belongs to whichever customer is loaded in user at this moment; the product comes
// from s.
void qrySepetInsert(db::Connection &c, const signin::TProgramUser &user, const SepetSatiri &s)
{
    db::Query q(c);
    q.setLines({QStringLiteral("insert into tb_sepet"),
                QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)"),
                QStringLiteral("values"),
                QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)")});
    q.setParam(QStringLiteral("cari_kodu"), metin(user.CariKodu));
    q.setParam(QStringLiteral("stok_kodu"), metin(s.stokKodu));
    sepetParametreleri(q, user, s);
    q.exec();
}

// Customer and product of the line stay as they are. The sales and terminal fields and kayit_id
// are overwritten, so the line afterwards carries the user who changed it last, not the one who
// added it.
void qrySepetUpdate(db::Connection &c, const signin::TProgramUser &user, const SepetSatiri &s, int inckeyno)
{
    db::Query q(c);
    q.setLines({QStringLiteral("update tb_sepet set"), QStringLiteral("miktar=:miktar,"), QStringLiteral("cep_isk=:cep_isk,"),
                QStringLiteral("plasiyermi=:plasiyermi,"), QStringLiteral("plasiyer_kodu=:plasiyer_kodu,"),
                QStringLiteral("terminal_no=:terminal_no,"), QStringLiteral("kayit_id=:kayit_id,"),
                QStringLiteral("sp_not =:sp_not,"), QStringLiteral("OZELFIYAT =:OZELFIYAT"),
                QStringLiteral("where inckeyno =:inckeyno")});
    sepetParametreleri(q, user, s);
    q.setParam(QStringLiteral("inckeyno"), inckeyno);
    q.exec();
}

// Brings stok into line with what the basket already holds of its product. Yeni tells whether a
// line exists, and KayitNumarasi is the key that qrySepetUpdate needs to change it. StokKodu and
// GonderimYeri must be set beforehand.
void SepetKotrol(db::Connection &c, dialogs::Dialogs &dialogs, catalogue::TStokBilgi &stok, const QString &cariKodu)
{
    db::Query q(c);
    q.setLines({QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu"),
                QStringLiteral("and cari_kodu=:cari_kodu")});
    q.setParam(QStringLiteral("stok_kodu"), metin(stok.StokKodu));
    q.setParam(QStringLiteral("cari_kodu"), cariKodu);
    q.open();
    // The stock object is reused from product to product, so the quantity, discount, special price
    // and note of the previous one have to be cleared. KayitNumarasi is not touched, so it has
    // meaning only while Yeni is false.
    if (q.isEmpty()) {
        stok.Yeni = true;
        stok.SiparisMiktar = 0;
        stok.CepIsk = 0;
        stok.OzelFiyat = 0;
        stok.SatirNot.clear();
        return;
    }
    // If several lines match, the first one returned is taken.
    q.first();
    stok.Yeni = false;
    // The notice is for a user who comes from the product list and may not know of the line.
    // Someone who opened the line from the basket itself ("sepet") gets no notice.
    if (stok.GonderimYeri == QLatin1String("liste"))
        dialogs.uyari(QStringLiteral("Bu ürün ") + q.str(QStringLiteral("kayit_id")) + QStringLiteral(" kullanıcı tarafından ")
                          + genelSayi(q.toFloat(QStringLiteral("miktar"))) + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                      1);
    stok.SiparisMiktar = q.toFloat(QStringLiteral("miktar"));
    stok.CepIsk = q.toFloat(QStringLiteral("cep_isk"));
    stok.KayitNumarasi = int(q.toInt(QStringLiteral("inckeyno")));
    stok.SatirNot = q.str(QStringLiteral("sp_not"));
    stok.OzelFiyat = q.toFloat(QStringLiteral("OZELFIYAT"));
}

Sepet::Sepet(db::Connection &c, dialogs::Dialogs &dialogs, signin::TProgramUser &user, const SepetAyarlari &ayar, catalogue::TStokBilgi &stok)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_ayar(ayar), m_stok(stok)
{
}

// Answers a null value when nothing is loaded, the row is out of range or the column is missing,
// so callers may pass m_odak without checking it first.
QVariant Sepet::deger(int row, const QString &field) const
{
    if (!m_rows || row < 0 || row >= m_rows->rowCount())
        return {};
    const int col = m_rows->indexOf(field);
    return col < 0 ? QVariant() : m_rows->at(row, col);
}

void Sepet::actSepetOpen()
{
    // A reload (a customer load, another operation) must not drop a ticked
    // box that was not posted yet.
    onayYaz();
    // The focused line is found again by its key after the reload.
    const QVariant odakKey = deger(m_odak, QStringLiteral("INCKEYNO"));
    // Rows and totals are emptied before the server is asked. If the procedure throws, nothing of
    // the former customer or state remains, where old lines could be taken for the new basket. The
    // focus key had to be read before this point.
    m_rows.reset();
    m_toplam = {};

    db::ProcCall p(m_c, QStringLiteral("ap_Sepet"));
    p.setTimeout(90);
    p.in(QStringLiteral("@CARIKOD"), metin(m_user.CariKodu))
        .in(QStringLiteral("@PLASIYERMI"), metin(m_user.Plasiyermi))
        .in(QStringLiteral("@PLASIYERKODU"), metin(m_user.PlasiyerKodu))
        .in(QStringLiteral("@TERMINALNO"), m_user.TerninalNo)
        .in(QStringLiteral("@TUMU"), m_tumSepet)
        .out(QStringLiteral("@BRUTTUTAR"), 0.0)
        .out(QStringLiteral("@SATIRISK"), 0.0)
        .out(QStringLiteral("@TOPLAMISK"), 0.0)
        .out(QStringLiteral("@KDV"), 0.0);
    p.open();
    // After a successful load m_rows is an empty set at worst; null stands for a basket that is
    // not loaded.
    m_rows = p.rows() ? p.rows() : std::make_shared<db::RowSet>();
    m_odak = 0;
    // The totals stay at the zeros set above, and the listeners are still told, as an emptied
    // basket must be redrawn too.
    if (m_rows->rowCount() == 0) {
        yuklendi();
        return;
    }
    const int keyCol = m_rows->indexOf(QStringLiteral("INCKEYNO"));
    // If the line is gone, as after a deletion, or had no key, the focus stays on the first row.
    if (keyCol >= 0 && odakKey.isValid())
        for (int r = 0; r < m_rows->rowCount(); ++r)
            if (m_rows->at(r, keyCol) == odakKey) {
                m_odak = r;
                break;
            }
    // The three amounts are read before m_toplam is changed, so an error in one of them leaves
    // those totals at zero instead of half filled. The lines stay loaded in that case and the user
    // sees the message.
    try {
        const double brut = db::asFloat(p.output(QStringLiteral("@BRUTTUTAR")));
        const double toplamIsk = db::asFloat(p.output(QStringLiteral("@TOPLAMISK")));
        const double kdv = db::asFloat(p.output(QStringLiteral("@KDV")));
        m_toplam.BrutTutar = brut;
        m_toplam.Iskonto = toplamIsk;
        m_toplam.AraToplam = brut - toplamIsk;
        m_toplam.KDV = kdv;
        // With 1000 gross, 100 discount and 180 tax, AraToplam is 900 and GenelToplam 1080.
        // SatirIsk is kept for display and is not subtracted here.
        m_toplam.GenelToplam = brut - toplamIsk + kdv;
        m_toplam.SatirIsk = db::asFloat(p.output(QStringLiteral("@SATIRISK")));
    } catch (const util::Error &e) {
        m_dialogs.uyari(QStringLiteral("Hata : ") + e.message(), 1);
    }
    yuklendi();
}

// Prepares the shared stock object and then lets the user edit the order for it. A declined
// question or a zero price ends the call before the editor is made, but m_stok has changed to the
// new product by then.
void Sepet::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri)
{
    catalogue::TStokBilgi &stok = m_stok;
    stok.StokKodu = stokKodu;
    stok.GonderimYeri = gonderimYeri;
    // The product code has to be in place first, since this call takes no argument and works on
    // the object's own fields.
    stok.BilgiGetir();

    if (m_ayar.SiparisUyarisi) {
        db::Query q(m_c, QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
        q.setParam(QStringLiteral("STOKKODU"), stokKodu);
        q.setParam(QStringLiteral("CARIKODU"), metin(m_user.CariKodu));
        q.open();
        const double bekleyen = q.isEmpty() ? 0 : db::asFloat(q.value(0));
        // With nothing pending no question is asked. With 5 pieces pending a no ends the call; a
        // yes goes on to the price check.
        if (bekleyen > 0
            && !m_dialogs.sorgu(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + genelSayi(bekleyen)
                                + QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return;
    }

    if (stok.ListeFiat == 0) {
        m_dialogs.uyari(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."), 1);
        return;
    }

    // The editor lives on this stack frame. The view must have finished with it when
    // siparisEkleGoster returns and may not keep the reference. Without a search source it
    // receives an empty AramaGridBilgisi.
    SiparisEkle editor(m_c, m_dialogs, m_user, m_ayar, stok, m_arama ? m_arama() : AramaGridBilgisi{});
    editor.ac();
    if (m_view)
        m_view->siparisEkleGoster(editor);
}

void Sepet::SatirSil()
{
    if (!acikVeDolu())
        return;
    if (!m_dialogs.sorgu(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    db::Query q(m_c, QStringLiteral("EXEC ap_SepetDeleteID :KEY"));
    // The key is read from the focused row only after the question has been answered, directly
    // before the delete. The reload below then no longer finds it and puts the focus on the first
    // line.
    q.setParam(QStringLiteral("KEY"), deger(m_odak, QStringLiteral("INCKEYNO")));
    q.exec();
    actSepetOpen();
}

void Sepet::MiktarDegistir()
{
    if (!acikVeDolu())
        return;
    // Passing "sepet" keeps SepetKotrol from giving the notice meant for the product list. The
    // reload follows even if the user changed nothing, because the outcome of the editor is not
    // reported back.
    SepeteEkle(db::asText(deger(m_odak, QStringLiteral("stok_kodu"))), QStringLiteral("sepet"));
    actSepetOpen();
}

void Sepet::TumSepetiSil()
{
    if (!acikVeDolu())
        return;
    if (!m_dialogs.sorgu(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    // The same five values that load the basket select what is deleted, m_tumSepet among them:
    // whether the view shows the whole basket also goes into the deletion.
    db::Query q(m_c, QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"));
    q.setParam(QStringLiteral("CARIKOD"), metin(m_user.CariKodu));
    q.setParam(QStringLiteral("PLASIYERMI"), metin(m_user.Plasiyermi));
    q.setParam(QStringLiteral("PLASIYERKODU"), metin(m_user.PlasiyerKodu));
    q.setParam(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
    q.setParam(QStringLiteral("TUMU"), m_tumSepet);
    q.exec();
    actSepetOpen();
}

void Sepet::ciftTiklama(const QString &field)
{
    if (!acikVeDolu())
        return;
    // A line without equivalents (0) does not stop here: a double click on its cell goes on to the
    // editor like one on an ordinary cell.
    if (field.compare(QLatin1String("muadil"), Qt::CaseInsensitive) == 0
        && db::asFloat(deger(m_odak, QStringLiteral("muadil"))) > 0) {
        if (m_view)
            m_view->muadilGoster(db::asText(deger(m_odak, QStringLiteral("muadil_kod"))));
        actSepetOpen();
        return;
    }
    // The picture cell never leads to the editor. If the line has no picture, the double click
    // does nothing.
    if (field.compare(QLatin1String("IMG"), Qt::CaseInsensitive) == 0) {
        if (db::asText(deger(m_odak, QStringLiteral("IMG"))) == QLatin1String("1") && m_view)
            m_view->resimGoster(db::asText(deger(m_odak, QStringLiteral("stok_kodu"))),
                                db::asText(deger(m_odak, QStringLiteral("STOK_ADI"))));
        return;
    }
    SepeteEkle(db::asText(deger(m_odak, QStringLiteral("stok_kodu"))), QStringLiteral("sepet"));
    actSepetOpen();
}

void Sepet::hucreKopyala(const QString &field)
{
    if (!acikVeDolu())
        return;
    m_dialogs.setClipboard(db::asText(deger(m_odak, field)));
}

void Sepet::onayDegistir(int row, bool onay)
{
    if (!m_rows || row < 0 || row >= m_rows->rowCount())
        return;
    // A second box edited before the first was posted posts the first.
    if (m_bekleyenSatir >= 0 && m_bekleyenSatir != row)
        onayYaz();
    // The row set is changed at once so the box looks ticked, while the database waits for
    // onayYaz. Only the row and its last state are remembered: ticking and unticking the same box
    // before the post leads to one update with 0.
    const int col = m_rows->indexOf(QStringLiteral("sp_onay"));
    if (col >= 0)
        m_rows->setValue(row, col, onay ? 1 : 0);
    m_bekleyenSatir = row;
    m_bekleyenOnay = onay;
}

bool Sepet::onayYaz()
{
    if (m_bekleyenSatir < 0)
        return false;
    // The pending box is known by row number, not by key. It must therefore be written while the
    // rows it was ticked in are still loaded, which is why the callers that replace m_rows come
    // here first.
    const QVariant key = deger(m_bekleyenSatir, QStringLiteral("INCKEYNO"));
    const int onay = m_bekleyenOnay ? 1 : 0;
    // Cleared before the update, so a box whose update throws is not sent again by the next
    // reload.
    m_bekleyenSatir = -1;
    db::Query q(m_c, QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"));
    q.setParam(QStringLiteral("sp_onay"), onay);
    q.setParam(QStringLiteral("inckeyno"), key);
    q.exec();
    return true;
}

void Sepet::onayPost()
{
    // Without a pending box there is nothing to show anew, and the reload is spared.
    if (onayYaz())
        actSepetOpen();
}

void Sepet::tumunuSecDegisti(bool checked)
{
    // The state of the box is kept even when no lines are loaded and nothing can be updated.
    m_tumunuSec = checked;
    if (!acikVeDolu())
        return;
    db::Query q(m_c, QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"));
    q.setParam(QStringLiteral("cari_kodu"), metin(m_user.CariKodu));
    q.setParam(QStringLiteral("onay"), checked ? 1 : 0);
    // Outside the whole-basket view the update is narrowed to the lines of this salesperson and
    // terminal, so a tick does not reach lines that others put in for the same customer.
    if (!m_tumSepet) {
        q.addLine(QStringLiteral("and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no"));
        q.setParam(QStringLiteral("plasiyermi"), metin(m_user.Plasiyermi));
        q.setParam(QStringLiteral("plasiyer_kodu"), metin(m_user.PlasiyerKodu));
        q.setParam(QStringLiteral("terminal_no"), m_user.TerninalNo);
    }
    q.exec();
    actSepetOpen();
}

void Sepet::setTumSepet(bool tum)
{
    // The flag must be set before the load, which passes it to the procedure as @TUMU.
    m_tumSepet = tum;
    actSepetOpen();
}

// Three keys open three lists of open baskets, in upper or lower case; other keys are ignored. M
// and B ask for a salesperson and N for user type 2, and a user without the right gets no message.
void Sepet::acikSepetKisayol(QChar key)
{
    const QChar k = key.toUpper();
    dialogs::LookupRequest r;
    QStringList kisit;
    if (k == u'M') {
        if (!m_user.isPlasiyer())
            return;
        r.caption = QStringLiteral("Plasiyer Açık Sepet Rehberi");
        r.kind = QStringLiteral("rbPlsAcikSepet");
        // This text becomes part of an SQL condition, so the user code goes in through db::quoted
        // and not as it is.
        kisit << QStringLiteral("and plasiyer_kodu=") + db::quoted(m_user.KullaniciKodu);
    } else if (k == u'B') {
        if (!m_user.isPlasiyer())
            return;
        r.caption = QStringLiteral("Tüm Açık Sepet Rehberi");
        r.kind = QStringLiteral("rbMusteriAcikSepet");
        kisit = m_user.PlasiyerCariKisit;
    } else if (k == u'N') {
        if (m_user.KullaniciTipi != 2)
            return;
        r.caption = QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi");
        // No restriction is added here: kisit stays empty and the list is requested for all
        // salespeople.
        r.kind = QStringLiteral("rbTumAcikSepet");
    } else {
        return;
    }
    r.context = kisit;
    const QString secilen = m_dialogs.rehber(r);
    if (secilen.isEmpty())
        return;
    // The loader, when one is set, takes over the change of customer. Otherwise the code is merely
    // stored in the user, and the basket still shows its former lines until it is loaded again.
    if (m_musteriYukle)
        m_musteriYukle(secilen, 1);
    else
        m_user.CariKodu = secilen;
}

void Sepet::cariDegistiArkada()
{
    // A ticked box not posted yet belongs to its line (by key) whatever customer comes next.
    onayYaz();
    // The basket is left unloaded, not loaded as empty: rows are null until the next actSepetOpen,
    // and deger gives null values meanwhile. No query for the new customer is made here.
    m_rows.reset();
    m_toplam = {};
    m_odak = 0;
    yuklendi();
}

bool Sepet::sepetteUrunVar()
{
    // The answer comes from the second load, which covers the whole basket, and that view stays
    // switched on afterwards. A failed load counts as no products.
    try {
        actSepetOpen();
        setTumSepet(true);
        return satirSayisi() > 0;
    } catch (...) {
        return false;
    }
}

bool Sepet::excelAktarGorunur() const { return m_user.KullaniciTipi == 2; }

dialogs::ListDef Sepet::listDef(const catalogue::KatalogAyar &katalog) const
{
    const QString para = QStringLiteral(",0.00;-,0.00");
    const QString para3 = QStringLiteral(",0.000;-,0.000");
    auto col = [](QString field, QString caption, QString format = {}, bool visible = true, dialogs::Align align = dialogs::Align::Left) {
        dialogs::ListColumn c;
        c.field = std::move(field);
        c.caption = std::move(caption);
        c.format = std::move(format);
        c.visible = visible;
        c.align = align;
        return c;
    };
    auto isk = [&](int i, const QString &tasarim, bool visible) {
        // Discount columns count from 1 but iskKolon from 0: ORAN4 takes iskKolon(3) as its
        // caption and falls back to "İsk1 %" when that is empty.
        const QString cap = katalog.iskKolon(i - 1).isEmpty() ? tasarim : katalog.iskKolon(i - 1);
        return col(QStringLiteral("ORAN%1").arg(i), cap, para, visible, dialogs::Align::Right);
    };
    auto durum = [&](const QString &field, const QString &caption, bool visible) {
        dialogs::ListColumn c = col(field, caption, {}, visible, dialogs::Align::Center);
        for (const char *k : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"})
            c.iconMap.insert(QLatin1String(k), catalogue::stokDurumIkon(QLatin1String(k)));
        return c;
    };
    // These columns start hidden; sepetKolonYetkileri names them as quantity columns for the
    // rights. The style looks its field up in the row set it is given, so it does not rely on a
    // fixed column position.
    auto bakiye = [&](const QString &field, const QString &caption) {
        dialogs::ListColumn c = col(field, caption, {}, false, dialogs::Align::Right);
        c.style = [field](const db::RowSet &r, int row) {
            const int k = r.indexOf(field);
            return k < 0 ? dialogs::CellStyle() : catalogue::bakiyeStili(r.at(row, k));
        };
        return c;
    };
    // The hint functions below outlive this call and keep these two pointers, so the connection
    // and the user must live as long as the list definition.
    db::Connection *conn = &m_c;
    const signin::TProgramUser *user = &m_user;

    dialogs::ListDef d;
    d.name = QStringLiteral("Sepet");
    // The basket keeps the order the procedure gives; a header click sorts nothing.
    d.sortable = false;
    dialogs::ListColumn onay = col(QStringLiteral("sp_onay"), QStringLiteral("Onay"));
    onay.checkBox = true;
    onay.editable = true;
    onay.width = 40;
    d.columns << onay << col(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"))
              << col(QStringLiteral("STOK_ADI"), QStringLiteral("Ürün Adı"));
    // The picture column shows a picture in its header; "Resim" is its hint.
    dialogs::ListColumn img = col(QStringLiteral("IMG"), QString(), {}, true, dialogs::Align::Center);
    img.headerIcon = catalogue::katalogIkon(QStringLiteral("resim"));
    img.headerHint = QStringLiteral("Resim");
    // Only the value "1" has an icon, the same value that ciftTiklama requires before it shows a
    // picture.
    img.iconMap.insert(QStringLiteral("1"), catalogue::katalogIkon(QStringLiteral("resim")));
    img.width = 30;
    d.columns << img << col(QStringLiteral("sp_not"), QStringLiteral("Not"))
              << col(QStringLiteral("sepet_kayit"), QStringLiteral("Sepete atan"))
              << col(QStringLiteral("uretici_kodu"), QStringLiteral("ORJİNAL KODU"))
              << col(QStringLiteral("kayit_zamani"), QStringLiteral("Tarih Saat"), QStringLiteral("dd.mm.yyyy"))
              << col(QStringLiteral("marka"), QStringLiteral("Tedarikçi"));
    dialogs::ListColumn muadil = col(QStringLiteral("muadil"), QStringLiteral("M"), {}, true, dialogs::Align::Center);
    muadil.headerHint = QStringLiteral("Muadil");
    muadil.width = 30;
    muadil.iconMap.insert(QStringLiteral("1"), catalogue::katalogIkon(QStringLiteral("muadil_var")));
    // Value 2 has an icon of its own only with MuadilVarYok; without that setting it looks the
    // same as value 1.
    muadil.iconMap.insert(QStringLiteral("2"), catalogue::katalogIkon(katalog.MuadilVarYok ? QStringLiteral("muadil_yok")
                                                                                             : QStringLiteral("muadil_var")));
    muadil.hint = [](const db::RowSet &r, int row) {
        const int k = r.indexOf(QStringLiteral("muadil"));
        return k < 0 ? QString() : catalogue::muadilIpucu(int(db::asInt(r.at(row, k))), true);
    };
    d.columns << muadil;
    dialogs::ListColumn miktar = col(QStringLiteral("miktar"), QStringLiteral("Miktar"), {}, true, dialogs::Align::Right);
    miktar.footer = dialogs::FooterKind::Sum;
    miktar.footerFormat = QStringLiteral("#,##0.");
    miktar.footerCaption = QStringLiteral("T.Miktar");
    dialogs::ListColumn anaDurum = durum(QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), true);
    // A copy, because the hint runs long after this call and the caller's settings object may be
    // gone by then.
    const catalogue::KatalogAyar ayar = katalog;
    anaDurum.hint = [conn, user, ayar](const db::RowSet &r, int row) {
        const int k = r.indexOf(QStringLiteral("stok_durum"));
        const int s = r.indexOf(QStringLiteral("stok_kodu"));
        // A row set without one of the two columns gives no hint, and the lookup is not made.
        if (k < 0 || s < 0) return QString();
        return catalogue::stokDurumIpucu(*conn, *user, ayar, db::asText(r.at(row, k)), db::asText(r.at(row, s)));
    };
    dialogs::ListColumn fabrika = col(QStringLiteral("TSTOKDURUM"), QStringLiteral("Fabrika Stok"), {}, true, dialogs::Align::Center);
    fabrika.iconMap.insert(QStringLiteral("1"), catalogue::katalogIkon(QStringLiteral("fabrika")));
    fabrika.hint = [conn, user](const db::RowSet &r, int row) {
        const int k = r.indexOf(QStringLiteral("TSTOKDURUM"));
        const int s = r.indexOf(QStringLiteral("stok_kodu"));
        // The lookup is made only for lines marked "1", the ones that show the icon.
        if (k < 0 || s < 0 || db::asText(r.at(row, k)) != QLatin1String("1")) return QString();
        return catalogue::fabrikaStokIpucu(*conn, *user, db::asText(r.at(row, s)));
    };
    d.columns << miktar << anaDurum << durum(QStringLiteral("stok_durum1"), katalog.StokDurumCaption1, false)
              << durum(QStringLiteral("stok_durum2"), katalog.StokDurumCaption2, false)
              << fabrika
              << bakiye(QStringLiteral("STOK_BAKIYE"), QStringLiteral("Bakiye"))
              << bakiye(QStringLiteral("STOK_BAKIYE1"), QStringLiteral("Bakiye 1"))
              << bakiye(QStringLiteral("STOK_BAKIYE2"), QStringLiteral("Bakiye 2"))
              << col(QStringLiteral("olcu_br1"), QStringLiteral("Birim"))
              << col(QStringLiteral("Liste_fiat"), QStringLiteral("Liste Fiyatı"), para, true, dialogs::Align::Right)
              << isk(1, QStringLiteral("İsk1 %"), false) << isk(2, QStringLiteral("İsk2 %"), false)
              << isk(3, QStringLiteral("İsk3 %"), false) << isk(4, QStringLiteral("İsk1 %"), true)
              << isk(5, QStringLiteral("Kmp %"), true) << isk(6, QStringLiteral("KMP %"), false)
              << isk(7, QString(), true)
              << col(QStringLiteral("cep_isk"), QStringLiteral("CEP %"), para, m_user.isPlasiyer(), dialogs::Align::Right)
              << col(QStringLiteral("OZELFIYAT"), QStringLiteral("Özel Fiyat"), para, false, dialogs::Align::Right)
              << col(QStringLiteral("NETMALIYET"), QStringLiteral("Net Fiyat"), para3, true, dialogs::Align::Right)
              << col(QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDV'li Net Fiyat"), para3, true, dialogs::Align::Right)
              << col(QStringLiteral("NETTOPLAM"), QStringLiteral("Net Toplam"), para, true, dialogs::Align::Right)
              << col(QStringLiteral("KDVLINETTOPLAM"), QStringLiteral("KDV'li Net Toplam"), para, true, dialogs::Align::Right);
    dialogs::ListColumn raf = col(QStringLiteral("raf_kodu"), QStringLiteral("Raf Kodu"));
    raf.footer = dialogs::FooterKind::Count;
    d.columns << raf << col(QStringLiteral("KAMPANYA"), QStringLiteral("KAMPANYA"), {}, false);
    // The colour is captured by value, so a later change of the setting shows only in a newly made
    // definition.
    const QColor kampanya = katalog.GridKmpColor;
    d.rowStyle = [kampanya](const db::RowSet &rows, int row) {
        dialogs::CellStyle s;
        const int k = rows.indexOf(QStringLiteral("KAMPANYA"));
        // A campaign value above 0 colours the row; 0 or a missing column leaves the default
        // style.
        if (k >= 0 && db::asFloat(rows.at(row, k)) > 0)
            s.background = kampanya;
        return s;
    };
    // These are the rows of this moment. A reload puts a new set into m_rows instead of refilling
    // the old one, so the list has to be given the new set afterwards.
    d.rows = m_rows;
    return d;
}

// Links each permission flag to the basket fields it governs, and names the three stock status
// fields. The map is built on the first call and shared from then on, so callers get a reference
// to the same constant object.
const catalogue::KolonHaritasi &sepetListesiHaritasi()
{
    static const catalogue::KolonHaritasi h = [] {
        catalogue::KolonHaritasi m;
        auto e = [&m](const char *bayrak, QStringList alanlar) { m.bayrakAlanlari.append({QLatin1String(bayrak), alanlar}); };
        e("kl_birim", {QStringLiteral("olcu_br1")});
        e("kl_TedarikciDurum", {QStringLiteral("TSTOKDURUM")});
        e("kl_bakiye", {QStringLiteral("STOK_BAKIYE")});
        e("kl_liste_fiyati", {QStringLiteral("Liste_fiat")});
        // Flag and field carry the same number, from kl_isk1 with ORAN1 to kl_isk7 with ORAN7.
        for (int i = 1; i <= 7; ++i)
            m.bayrakAlanlari.append({QStringLiteral("kl_isk%1").arg(i), {QStringLiteral("ORAN%1").arg(i)}});
        e("kl_net_maliyet", {QStringLiteral("NETMALIYET")});
        // One flag governs two columns here: the net price with tax and the line total with tax
        // appear or vanish together.
        e("kl_kdv_dahil_net_maliyet", {QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDVLINETTOPLAM")});
        e("kl_ureticikodu", {QStringLiteral("uretici_kodu")});
        e("kl_rafkodu", {QStringLiteral("raf_kodu")});
        m.durum = QStringLiteral("stok_durum");
        m.durum1 = QStringLiteral("stok_durum1");
        m.durum2 = QStringLiteral("stok_durum2");
        return m;
    }();
    return h;
}

// Picture, equivalents and special price are set here directly; the remaining rights go through
// the catalogue's common function with the basket's own column names.
void sepetKolonYetkileri(dialogs::ListDef &liste, const catalogue::KolonYetkileri &y, bool ozelFiyat)
{
    auto goster = [&liste](const char *alan, bool g) {
        // A column that the list does not have is passed over.
        if (dialogs::ListColumn *c = liste.column(QLatin1String(alan))) c->visible = g;
    };
    goster("IMG", y.resim);
    goster("muadil", y.muadil);
    goster("OZELFIYAT", ozelFiyat);
    catalogue::YetkiKolonlari k;
    // Both were decided above under the basket's field names, so their lists are emptied to keep
    // the common function from handling them a second time.
    k.resim.clear();
    k.muadil.clear();
    // One quantity right covers the main balance and both further ones.
    k.miktar = {QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE1"), QStringLiteral("STOK_BAKIYE2")};
    catalogue::kolonYetkileriniUygula(liste, y, k);
}

} // namespace bx::basket
