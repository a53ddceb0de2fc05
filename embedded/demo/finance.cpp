// Demo data: cheques, bank accounts, card payments.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Writes cheques and notes, the bank accounts, card payments and one further payment system. One
// list of bank names serves the cheques, the accounts and the payments, so they agree with each
// other. A card payment is a request row plus a card row that refers to it by id. customers() must
// have filled custs before this runs.
void Generator::finance()
{
    Ins ck(db, "INSERT INTO TB_CEKSENET(CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO, DURUM)"
               " VALUES(?,?,?,?,?,?,?,?,?,?,?)");
    const QVector<const char *> banks = {"Marmara Bankası", "Ege Bankası", "Karadeniz Bankası", "Toros Bankası"};
    for (int ci = 0; ci < custs.size(); ++ci) {
        // Customer 0 is sure to have papers; about 30% of the others get one to four.
        if (ci != 0 && !rng.chance(0.3)) continue;
        const Customer &c = custs[ci];
        const int n = rng.range(1, 4);
        for (int k = 0; k < n; ++k) {
            const bool cek = rng.chance(0.7);
            const bool endorsed = rng.chance(0.3);
            // One flag governs both endorsement columns, so date and name are either both set or
            // both NULL. A bank is drawn for cheques only; a note shows just the city.
            ck.row({c.code, cek ? "Çek" : "Senet", rng.digits(7), dateText(today.addDays(rng.range(5, 120))), c.name,
                    money(rng.real(1000, 25000)), cek ? QStringLiteral("%1 / %2").arg(QString::fromUtf8(banks[rng.below(int(banks.size()))]), c.il) : c.il,
                    endorsed ? dateText(today.addDays(-rng.range(1, 30))) : QString(),
                    endorsed ? QString::fromUtf8(suppliers()[rng.below(int(suppliers().size()))].name) : QString(),
                    QStringLiteral("%1%2").arg(QChar(u'A' + rng.below(6))).arg(rng.digits(6)), "B"});
        }
    }
    Ins bh(db, "INSERT INTO TB_BANKAHESAP(banka_adi, subesi, hesap_no, iban_no, aciklama) VALUES(?,?,?,?,?)");
    // k indexes both lists, so places() must hold at least as many entries as banks.
    for (int k = 0; k < banks.size(); ++k)
        bh.row({banks[k], QStringLiteral("%1 Şubesi").arg(QString::fromUtf8(places()[k].ilce)), rng.digits(8),
                rng.pattern(QStringLiteral("TR## 0000 #### #### #### #### ##")),
                k == 0 ? QStringLiteral("TL hesabı") : QStringLiteral("TL / EUR hesabı")});

    Ins oi(db, "INSERT INTO TB_ODEMEISTEK(CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT, GONDERENID, NAKLIYE, TUTAR,"
               " KAYIT_ZAMANI, DURUM) VALUES(?,?,?,?,?,?,?,?,?,?,?)");
    Ins sp(db, "INSERT INTO TB_SANALPOS(ODEMENO, CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO,"
               " ONAYKODU, IPADRES, TUTAR, KOMISYONLUTUTAR, IS3D, BILDIRILDI) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const int payments = std::clamp(customerCount / 3, 8, 2000);
    for (int k = 0; k < payments; ++k) {
        // The first two payments belong to customer 0, so the demo account has some to show.
        const int ci = k < 2 ? 0 : rng.below(int(custs.size()));
        const Customer &c = custs[ci];
        const QDate d = today.addDays(-rng.range(0, 90));
        const double amount = money(rng.real(250, 15000));
        const QString when = dateTimeText(d, rng.range(9 * 3600, 22 * 3600));
        // The request must be inserted directly before the card row: lastId() returns the last row
        // id of the whole connection, and another insert in between would link the payment to the
        // wrong record.
        oi.row({c.code, "H", QString(), 1, 0, "DIREK POS", c.code, 0.0, amount, when, "O"});
        const int taksit = rng.chance(0.6) ? 1 : rng.range(2, 6);
        // Commission is 1.5% for each instalment after the first: 1000 in three instalments
        // becomes 1030, while a single payment stays unchanged. The asterisks survive pattern(),
        // which replaces only '#', so the card number is stored masked.
        sp.row({oi.lastId(), c.code, c.pls, when, banks[rng.below(int(banks.size()))], taksit,
                holder(),
                rng.pattern(QStringLiteral("######********####")), rng.digits(6),
                QStringLiteral("10.%1.%2.%3").arg(rng.range(0, 255)).arg(rng.range(0, 255)).arg(rng.range(1, 254)), amount,
                money(amount * (1 + 0.015 * (taksit - 1))), rng.chance(0.9) ? "E" : "H", 1});
    }
    Ins dos(db, "INSERT INTO tb_snlps_DigerOdemeSistemleri(SISTEM_ADI, URL, ISAKTIF) VALUES(?,?,?)");
    dos.row({"LORVANTEX", "https://odeme2.ornek.com.tr/", 0});
}

} // namespace bx::embedded::demo
