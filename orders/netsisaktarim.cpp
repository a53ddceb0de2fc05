/*
 * Writes one web order into the ERP as a customer order and then marks its row in tb_siparis.
 * calistir first makes the checks that need no ERP, asks the user and reads the order row again;
 * only then does it open the ERP session. Inside the try it finds or creates the document, and
 * updates the order row last. A failure there releases document and session and leaves as one
 * util::Error, while a failed print afterwards only brings a warning.
 */
#include "orders/netsisaktarim.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "erp/netopenx.h"
#include "orders/siparisdetay.h"
#include "signin/programuser.h"

namespace bx::orders {

namespace {

QString hataMetni(const std::exception &e)
{
    if (auto *b = dynamic_cast<const util::Error *>(&e)) return b->message();
    return QString::fromUtf8(e.what());
}

// Condition pricing of the branch, from the ERP's invoice parameters.
bool kosulAnahtari(erp::ISirket &s, int sube)
{
    // Only "E" switches condition pricing on. A null column reads as "H", and a query that Ac
    // answers with false counts as off too.
    std::unique_ptr<erp::ISorgu> q = s.Sorgu();
    if (!q->Ac(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =")
               + QString::number(sube)))
        return false;
    return db::asText(q->Alan(QStringLiteral("C_YEDEK16"))) == QLatin1String("E");
}

} // namespace

// The search is case sensitive: "AB12_K3" gives "AB12", "AB12_k3" stays whole, and "A_K1_K2" is
// cut at the first mark to "A".
QString NetsisAktarim::netsisStokKodu(const QString &stokKodu)
{
    const int k = stokKodu.indexOf(QLatin1String("_K"));
    return k < 0 ? stokKodu : stokKodu.left(k);
}

// A note of 250 characters gives pieces of 100, 100 and 50. mid past the end returns an empty
// string, so short notes need no length test.
std::array<QString, 3> NetsisAktarim::notParcalari(const QString &not_)
{
    return {not_.mid(0, 100), not_.mid(100, 100), not_.mid(200, 100)};
}

// Returns the text of the query, not an order number; calistir runs it and reads FATIRS_NO. The
// number is quoted because ACIKLAMA holds text: compared with a bare number, SQL Server would
// convert the column and fail on descriptions that are not numeric. Both values go into one arg
// call, so a "%1" inside the customer code is not replaced.
QString NetsisAktarim::mevcutSiparisSorgusu(qint64 siparisNo, const QString &cariKod)
{
    return QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP='6' AND ACIKLAMA=%1 AND CARI_KODU=%2")
        .arg(db::quoted(QString::number(siparisNo)), db::quoted(cariKod));
}

NetsisAktarim::Sonuc NetsisAktarim::calistir()
{
    SiparisDetay &d = m_d;
    dialogs::Dialogs &dlg = d.dialogs();
    const SiparisAyarlari &ayar = d.ayar();
    ISiparisDetayView *view = d.view();
    auto kapat = [&]() { if (view) view->kapat(); };

    // The header is written as soon as it changes: nothing waits to be posted.
    if (ayar.MuhasebeOnay && d.baslikMetin(QStringLiteral("muhasebe_onay")) == QLatin1String("H")) {
        dlg.uyari(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), int(dialogs::UyariTip::Dikkat));
        return Sonuc::Durdu;
    }
    if (d.kalemler() && d.kalemSayisi() == 0) {
        dlg.uyari(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), int(dialogs::UyariTip::Dikkat));
        return Sonuc::Durdu;
    }
    // An empty number passes, since one may be drawn from the series further down. A typed number
    // must have the full length; otherwise the focus goes back to its field without a message.
    if (!d.netsisNo.isEmpty() && d.netsisNo.size() != SiparisDetay::kNetsisNoUzunluk) {
        if (view) view->numaraOdakla();
        return Sonuc::Durdu;
    }
    const QString cariKodu = d.baslikMetin(QStringLiteral("cari_kodu"));
    if (cariKodu.isEmpty()) {
        dlg.uyari(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), int(dialogs::UyariTip::Dikkat));
        return Sonuc::Durdu;
    }
    if (!dlg.sorgu(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) {
        kapat();
        return Sonuc::Kapat;
    }
    db::Connection &c = d.connection();
    {
        // Asked of the database again rather than of the loaded header, because the order may have
        // been transferred elsewhere while this window stood open.
        db::Query q(c, QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=:siparis_no"));
        q.setParam(QStringLiteral("siparis_no"), d.siparisNo());
        q.open();
        if (q.isEmpty()) {
            dlg.uyari(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), int(dialogs::UyariTip::Dikkat));
            kapat();
            return Sonuc::Kapat;
        }
    }

    const int sube = int(db::asInt(d.baslik(QStringLiteral("SUBE_KODU"))));
    const QString kayitCari = d.baslikMetin(QStringLiteral("kayit_carikodu"));
    const QString kartPlasiyer = d.baslikMetin(QStringLiteral("kart_plasiyer_kodu"));
    // Declared before belge, so that on any way out of the function the document is destroyed
    // before the session it came from.
    erp::ErpOturumu oturum(d.erp());
    std::unique_ptr<erp::IBelge> belge;
    // Points into belge and is valid only as long as that lives. It stays null when the order is
    // already in the ERP or no document could be created, which the catch block tests.
    erp::BelgeBaslik *ust = nullptr;
    QString entegreNo;
    try {
        if (!oturum.ac(sube)) return Sonuc::KernelYok;
        erp::ISirket &sirket = oturum.sirket();

        {
            std::unique_ptr<erp::ISorgu> q = sirket.Sorgu();
            // Must search for the same customer and text that are written below as CariKod and
            // Aciklama. On a hit the whole creation is skipped and only the order row is updated.
            if (q->Ac(mevcutSiparisSorgusu(d.siparisNo(), kayitCari)))
                entegreNo = db::asText(q->Alan(QStringLiteral("FATIRS_NO")));
        }

        if (entegreNo.isEmpty()) {
            // A number is drawn only when none is entered and the series is automatic. The
            // document created here serves for that alone and is released at once.
            if (d.netsisNo.isEmpty() && ayar.SeriOtomatik) {
                try {
                    std::unique_ptr<erp::IBelge> n = sirket.BelgeOlustur(erp::BelgeTipi::MusteriSiparisi);
                    d.netsisNo = n->YeniNumara(d.seri);
                } catch (const std::exception &e) {
                    // Thrown inside the outer try, so the user reads this text behind the prefix
                    // added there.
                    throw util::Error(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(hataMetni(e)));
                }
                if (view) view->yuklendi();
            }
            const bool kosullu = kosulAnahtari(sirket, sube) && db::asBool(d.baslik(QStringLiteral("ISKOSUL")));

            belge = sirket.BelgeOlustur(erp::BelgeTipi::MusteriSiparisi);
            ust = &belge->Baslik();
            ust->IlkAnahtar = 0;
            ust->BelgeNo = d.netsisNo;
            ust->CariKod = kayitCari;
            ust->Tarih = ust->FiiliTarih = ust->SiparisTarihi = ust->TeslimTarihi = ust->OdemeTarihi = d.tarih;
            if (kosullu) {
                belge->KosulUygula();
            } else {
                belge->KosulKapat();
                ust->PlasiyerKodu = kartPlasiyer;
            }
            // Runs after the condition calls, so this choice settles the representative with or
            // without condition pricing. An empty choice in the window falls back to
            // kart_plasiyer_kodu.
            if (ayar.IsPlasiyerChange)
                ust->PlasiyerKodu = d.plasiyerKodu.isEmpty() ? kartPlasiyer : d.plasiyerKodu;
            else
                ust->PlasiyerKodu = kartPlasiyer;
            // This is the mark mevcutSiparisSorgusu looks for. With any other text here, a
            // repeated transfer would not find the document and would create a second one.
            ust->Aciklama = QString::number(d.siparisNo());
            ust->Acik[2] = d.baslikMetin(QStringLiteral("SEVKTIPI"));
            ust->Acik[3] = d.baslikMetin(QStringLiteral("SEVKFIRMA"));
            const auto notlar = notParcalari(d.baslikMetin(QStringLiteral("siparis_not")));
            ust->Acik[7] = notlar[0];
            ust->Acik[8] = notlar[1];
            ust->Acik[9] = notlar[2];
            ust->Acik[10] = d.baslikMetin(QStringLiteral("plasiyermi")) != QLatin1String("E")
                                ? kayitCari
                                : d.baslikMetin(QStringLiteral("plasiyer_kodu"));
            if (db::asBool(d.baslik(QStringLiteral("ISNAKLIYE")))) {
                ust->Acik[13] = QStringLiteral("NAKLİYE YAZILACAK");
                ust->NakliyeTutari = db::asFloat(d.baslik(QStringLiteral("NAKLIYE_TUTAR")));
            }
            if (ayar.FCompanyBr == QLatin1String("bressa")) ust->EkBayrak = QStringLiteral("E");
            if (ayar.ProjeAktif) ust->ProjeKodu = ayar.ProjeKodu;

            const double carpan = db::asFloat(d.baslik(QStringLiteral("CARICARPAN")));
            for (int i = 0; i < d.kalemSayisi(); ++i) {
                erp::IFatKalem &yeni = belge->KalemEkle(netsisStokKodu(db::asText(d.kalem(i, QStringLiteral("STOK_KODU")))));
                yeni.Miktar = db::asFloat(d.kalem(i, QStringLiteral("MIKTAR")));
                // Each pass adds exactly one line, so index i is the line just added. Its quantity
                // is set before the line is fetched for pricing.
                erp::IFatKalem &k = kosullu ? belge->KosulluKalem(i) : belge->Kalem(i);
                k.DepoKodu = int(db::asInt(d.kalem(i, QStringLiteral("DEPO_KODU"))));
                // The price the ERP computed is kept as list and currency
                // price; the currency price carries the customer's multiplier.
                const double hesap = k.BrutFiyat;
                // hesap must be taken before BrutFiyat is overwritten below with the order's own
                // price. With a computed price of 100 and a multiplier of 1.2, ListeFiyati is 100
                // and DovizFiyati 120.
                k.ListeFiyati = hesap;
                k.DovizFiyati = hesap;
                k.DovizFiyati = k.DovizFiyati * carpan;
                k.KdvOrani = db::asFloat(d.kalem(i, QStringLiteral("KDV_ORANI")));
                for (int n = 0; n < 6; ++n)
                    k.Isk[size_t(n)] = db::asFloat(d.kalem(i, QStringLiteral("isk%1").arg(n + 1)));
                k.BrutFiyat = db::asFloat(d.kalem(i, QStringLiteral("brutfiyat")));
                // With condition pricing the due days and date stay as the condition computed them.
                k.Aciklama = db::asText(d.kalem(i, QStringLiteral("sp_not")));
                if (ayar.ProjeAktif) k.ProjeKodu = ayar.ProjeKodu;
            }
            belge->Kaydet();
            // Read back from the document after saving, so that the order row gets the number the
            // document really carries.
            entegreNo = belge->Baslik().BelgeNo;
        }

        // The ERP has saved on its own connection; the ordering transaction
        // holds the order row only (an embedded file has one writer at a time).
        db::Transaction tx(c);
        db::Query u(c);
        u.addLine(QStringLiteral("UPDATE"));
        u.addLine(QStringLiteral("tb_siparis"));
        u.addLine(QStringLiteral("SET"));
        u.addLine(QStringLiteral("siparis_yanit = :siparis_yanit,"));
        u.addLine(QStringLiteral("onaylanmis = :onaylanmis,"));
        u.addLine(QStringLiteral("onay_tarih = GETDATE(),"));
        u.addLine(QStringLiteral("aktaran = :aktaran,"));
        u.addLine(QStringLiteral("entegre = :entegre,"));
        u.addLine(QStringLiteral("entegre_no = :entegre_no"));
        u.addLine(QStringLiteral("WHERE"));
        u.addLine(QStringLiteral("siparis_no = :siparis_no"));
        u.setParam(QStringLiteral("siparis_yanit"), metin(d.cevap.left(SiparisDetay::kCevapUzunluk)));
        u.setParam(QStringLiteral("onaylanmis"), QStringLiteral("E"));
        u.setParam(QStringLiteral("aktaran"), metin(d.user().KullaniciKodu));
        u.setParam(QStringLiteral("entegre"), QStringLiteral("E"));
        u.setParam(QStringLiteral("entegre_no"), entegreNo);
        u.setParam(QStringLiteral("siparis_no"), d.siparisNo());
        u.exec();
        tx.commit();
    } catch (const std::exception &e) {
        const QString metin_ = hataMetni(e);
        if (c.inTransaction()) {
            // A failing rollback is swallowed so that the first error, already kept in metin_, is
            // the one reported.
            try {
                c.rollback();
            } catch (...) {
            }
        }
        // Has to come before belge.reset(), which ends the life of ust. With the number kept, a
        // new attempt uses it again instead of drawing another from the series.
        if (ust) d.netsisNo = ust->BelgeNo;
        belge.reset();
        oturum.kapat();
        if (view) view->yuklendi();
        throw util::Error(QStringLiteral("Netsis Uyari Mesajı: %1").arg(metin_));
    }

    dlg.uyari(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), int(dialogs::UyariTip::Olumlu));
    // The transfer is committed by now, so an error while printing must not look like a failed
    // transfer. entegreNo is set on both paths, for a new document and for one found.
    if (d.basim) {
        try {
            oturum.sirket().Yazdir(erp::BelgeTipi::MusteriSiparisi, entegreNo, kayitCari);
        } catch (const std::exception &e) {
            dlg.uyari(QStringLiteral("Hata: ") + hataMetni(e), int(dialogs::UyariTip::Dikkat));
        }
    }
    // Document first, then session, and both before the delivery-note window may open.
    belge.reset();
    oturum.kapat();
    if (ayar.IsIrsaliye && dlg.sorgu(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")) && view)
        view->irsaliyeAc(cariKodu);
    kapat();
    return Sonuc::Aktarildi;
}

} // namespace bx::orders
