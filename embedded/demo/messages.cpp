// Demo data: messages, banners, ticker.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Writes the notices the demo shows: timed messages, picture banners, ticker lines, notifications
// for representatives and two customer requests. The sections are independent inserts, yet they
// draw on data made earlier: banners need stock items, and the requests need at least one customer
// and one representative. Pictures are drawn and encoded on the spot and stored as bytes in the
// rows.
void Generator::messages()
{
    Ins m(db, "INSERT INTO TB_MESAJ(TIP, ACIKLAMA, RESIM, YERI, HEDEF, KOD, BASLANGIC, BITIS, AKTIF) VALUES(?,?,?,?,?,?,?,?,?)");
    // The window is relative to today, so the messages are current on the day the data is made,
    // and they run out 60 days later.
    const QString from = dateText(today.addDays(-10)), to = dateText(today.addDays(60));
    m.row({"M", "Değerli bayimiz, yeni fiyat listemiz yürürlüğe girmiştir.", Null(), "A", "", "", from, to, 1});
    m.row({"M", "Fren sistemlerinde bu aya özel %10 ek iskonto!", Null(), "P", "C", "", from, to, 1});
    // A picture message: RESIM holds the PNG bytes and the text stays null, the reverse of the "M"
    // rows.
    m.row({"R", Null(), encodeImage(drawPicture(rng, 380, 200), "PNG"), "P", "", "", from, to, 1});
    m.row({"M", "Aylık satış hedefleri güncellendi, lütfen raporları kontrol ediniz.", Null(), "P", "P", "", from, to, 1});
    // The counterexample: it is inactive and its window closed 300 days ago, so a filter on either
    // one leaves it out.
    m.row({"M", "Eski duyuru", Null(), "", "", "", dateText(today.addDays(-400)), dateText(today.addDays(-300)), 0});

    Ins b(db, "INSERT INTO TB_BANNER(YER, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, STOKKODU, URETICIKODU, AKTIF) VALUES(?,?,?,?,?,?,?,?,?)");
    const QVector<const char *> words = {"BALATA", "FİLTRE", "AMORTİSÖR", "TRİGER", "DEBRİYAJ", "BUJİ"};
    for (const char *yer : {"L", "R", "F"}) {
        for (int k = 0; k < 3; ++k) {
            const QByteArray img = encodeImage(drawPicture(rng, yer[0] == 'F' ? 450 : 172, yer[0] == 'F' ? 30 : 75), "JPG");
            // Of the three banners per place, the first searches for a word, the second for a word
            // plus a brand, and the third opens a link instead.
            const bool search = k != 2;
            const Stock &s = stocks[randomStock()];
            // An empty result from the JPG encoding falls back to a newly drawn PNG, so the row
            // does not end up with empty picture bytes for want of a JPG encoder.
            b.row({yer, img.isEmpty() ? encodeImage(drawPicture(rng, 172, 75), "PNG") : img,
                   search ? QString::fromUtf8(words[rng.below(int(words.size()))]) : QString(),
                   search && k == 1 ? QString::fromUtf8(suppliers()[rng.below(int(suppliers().size()))].name) : QString(),
                   search ? QString() : QStringLiteral("https://www.ornek.com.tr/kampanya"), search ? "A" : "W",
                   yer[0] == 'R' ? s.code : QString(), yer[0] == 'R' ? QStringLiteral("-") : QString(), 1});
        }
    }
    Ins y(db, "INSERT INTO TB_YURUYENYAZI(yazi, sure, HEDEF, AKTIF) VALUES(?,?,?,?)");
    y.row({"Siparişleriniz saat 16:00'ya kadar aynı gün kargoda!", 15, "", 1});
    y.row({"Yeni ürünlerimiz için 'Yeni Ürün' seçeneğini işaretleyiniz.", 12, "", 1});
    y.row({"Çek ve senet ödemeleriniz için muhasebe birimimizi arayınız.", 10, "C", 1});
    y.row({"Plasiyer toplantısı cuma günü saat 09:00'da.", 10, "P", 1});

    // Periodic messages already seen by a few customers.
    Ins rd(db, "INSERT INTO tb_reklamdetay(reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI) VALUES(?,?,?,?)");
    // Starts at index 3, so the first three customers have seen nothing yet. With three customers
    // or fewer the loop does not run.
    for (int k = 3; k < std::min(8, int(custs.size())); ++k) rd.row({2, 1, custs[k].code, stamp(5, 9, 18)});

    Ins pb(db, "INSERT INTO TB_PLSBILDIRIM(BASLIK, ACIKLAMA, TARIH) VALUES(?,?,?)");
    pb.row({"Fiyat güncellemesi", "Filtre grubunda fiyatlar %5 artırıldı.", dateTimeText(today.addDays(-2), 9 * 3600)});
    pb.row({"Yeni tedarikçi", "ŞAMPİYON ürünleri listeye eklendi.", dateTimeText(today.addDays(-5), 11 * 3600)});
    pb.row({"Kampanya", "Debriyaj setlerinde ay sonuna kadar ek iskonto.", dateTimeText(today.addDays(-1), 14 * 3600)});

    Ins is(db, "INSERT INTO TB_ISTEKSIKAYET(CARI_KOD, KAYITID, MESSAGE, KAYIT_ZAMANI) VALUES(?,?,?,?)");
    // The modulo keeps the index valid for short lists: with two customers, 3 % 2 picks the
    // second. An empty list would divide by zero.
    is.row({custs[3 % custs.size()].code, custs[3 % custs.size()].code, "Kargo teslimatları gecikiyor.", dateTimeText(today.addDays(-3), 10 * 3600)});
    is.row({custs[4 % custs.size()].code, reps.first(), "Müşteri yeni katalog talep ediyor.", dateTimeText(today.addDays(-1), 15 * 3600)});
}

} // namespace bx::embedded::demo
