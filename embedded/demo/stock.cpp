// Demo data: stock items and everything hanging on them.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Builds the item master and what depends on it: categories, vehicle models, balances, vehicle and
// OEM links, info texts, pictures, complementary sets, catalogues and a list of misspelt search
// words. Each item is drawn complete, written to the tables and then appended to the stocks list,
// from which the later steps pick items at random. A small pool of pictures is made beforehand and
// shared between items, so that drawing and encoding do not grow with the number of items.
void Generator::stock()
{
    Ins kat(db, "INSERT INTO TB_KATEGORI(KATEGORI_KODU, ACIKLAMA, SEVIYE) VALUES(?,?,?)");
    for (const Category &c : categories()) {
        kat.row({c.code, c.name, 1});
        // Codes grow by two digits per level: category code C gives C01, and below it C0101 and
        // C0102. The item loop rebuilds codes by the same rule, so the two must match.
        for (int s = 0; s < c.subs.size(); ++s) {
            const QString sub = QString::fromUtf8(c.code) + QStringLiteral("%1").arg(s + 1, 2, 10, QChar(u'0'));
            kat.row({sub, c.subs[s], 2});
            // Two third-level groups per subgroup; the item loop draws its last two digits from 1
            // to 2 accordingly.
            for (int t = 1; t <= 2; ++t)
                kat.row({sub + QStringLiteral("%1").arg(t, 2, 10, QChar(u'0')),
                         QStringLiteral("%1 %2").arg(QString::fromUtf8(c.subs[s]), t == 1 ? QStringLiteral("STANDART") : QStringLiteral("AĞIR HİZMET")), 3});
        }
    }
    Ins arac(db, "INSERT INTO TB_ARACMODEL(ARAC_MARKA, ARAC_MODEL) VALUES(?,?)");
    for (const VehicleMake &v : vehicles())
        for (const char *m : v.models) arac.row({v.make, m});

    Ins ins(db, "INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, URETICI_KODU, ORJINAL_KOD, MARKA, GRUP_KODU, KOD_1, KOD_2, KOD_3, KOD_4, KOD_5,"
                " KULL1S, KULL2S, KULL3S, ANA_GRUP, ALT_GRUP1, ALT_GRUP2, ARAC_MARKA, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, SATIS1, SATIS2,"
                " ALIS_FIAT1, ALIS_FIAT2, ONCEKI_FIAT, FIYAT_TARIHI, KDV_ORANI, DOV_FIAT, DOVIZ_ID, ISKONTO_KISIT, KAMPANYA, KAMPANYA_ORAN,"
                " KMP_ACIKLAMA, YENI, STOKNOT, STOKPUAN, STOKPUANDEGER, MUADILID, ONCEKI_KOD, RAF_KODU, ASGARI_STOK, AZAMI_STOK, KAYIT_TARIHI)"
                " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins bak(db, "INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, STOK_DURUM, STOK_DURUM1, STOK_DURUM2,"
                " TSTOKDURUM, GIRIS_MIK, CIKIS_MIK, STOK_MUSSIPMIK, STOK_SATSIPMIK, SON_GIRIS, SON_CIKIS) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The extra models of an item are drawn independently and can repeat one; IGNORE lets a repeat
    // that breaks a unique key pass without an error.
    Ins sa(db, "INSERT OR IGNORE INTO TB_STOKARAC(STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES(?,?,?)");
    Ins oem(db, "INSERT OR IGNORE INTO TB_STOKOEM(STOK_KODU, OEM_NO) VALUES(?,?)");
    Ins bil(db, "INSERT INTO TBLSTOKBIL(STOK_KODU, BILGI) VALUES(?,?)");
    Ins evr(db, "INSERT INTO TBLEVRAK(KOD, DOSYAADI, BILGI, BELGETIPI) VALUES(?,?,?,?)");

    // A pool of pictures; most are JPEG, some PNG, a few with extensions the viewer does not show.
    QVector<Picture> pool;
    // Where JPG encoding returns nothing, the same picture is stored as PNG, with the extension
    // changed to match.
    for (int i = 0; i < 12; ++i) {
        const QImage img = drawPicture(rng, 96, 72);
        QByteArray jpg = encodeImage(img, "JPG");
        if (jpg.isEmpty()) pool.append({QStringLiteral("png"), encodeImage(img, "PNG")});
        else pool.append({QStringLiteral("jpg"), jpg});
    }
    for (int i = 0; i < 4; ++i) pool.append({QStringLiteral("png"), encodeImage(drawPicture(rng, 96, 72), "PNG")});
    // Takes the bytes of the first picture under another extension; the pool must be filled by
    // now.
    const Picture odd{QStringLiteral("jpeg"), pool.first().bytes};

    const QVector<Category> &cats = categories();
    const QVector<Supplier> &sups = suppliers();
    const QVector<VehicleMake> &vs = vehicles();
    QHash<QString, QPair<int, int>> openGroup; // part name -> (group id, members left)
    // Starts at 1 because 0 in MUADILID stands for an item without equivalents.
    int muadilNext = 1;
    stocks.reserve(items);
    for (int i = 0; i < items; ++i) {
        const int ci = rng.below(int(cats.size()));
        const Category &c = cats[ci];
        const QString part = QString::fromUtf8(c.parts[rng.below(int(c.parts.size()))]);
        const QString qual = QString::fromUtf8(qualifiers()[rng.below(int(qualifiers().size()))]);
        const VehicleMake &v = vs[rng.below(int(vs.size()))];
        const QString model = QString::fromUtf8(v.models[rng.below(int(v.models.size()))]);
        const Supplier &sup = sups[rng.below(int(sups.size()))];
        Stock s;
        // The running number is padded to six digits, so the item at index 41 gets the prefix
        // followed by 000042.
        s.code = QStringLiteral("%1%2").arg(QString::fromUtf8(c.prefix)).arg(i + 1, 6, 10, QChar(u'0'));
        s.name = part;
        if (!qual.isEmpty()) s.name += u' ' + qual;
        s.name += u' ' + QString::fromUtf8(v.make) + u' ' + model;
        s.category = ci;
        s.marka = QString::fromUtf8(sup.name);
        // Prices spread log-uniformly inside the category's range; a few items have none.
        s.price = rng.chance(0.004) ? 0.0 : money(c.priceLo * std::pow(c.priceHi / c.priceLo, rng.unit()));
        s.vat = rng.chance(0.1) ? 10.0 : 20.0;
        const int sub = rng.below(int(c.subs.size()));
        const QString anaGrup = QString::fromUtf8(c.code);
        const QString alt1 = anaGrup + QStringLiteral("%1").arg(sub + 1, 2, 10, QChar(u'0'));
        const QString alt2 = alt1 + QStringLiteral("%1").arg(rng.range(1, 2), 2, 10, QChar(u'0'));
        const QString uretici = QString::fromUtf8(sup.codePrefix) + rng.pattern(QStringLiteral(" ### ####"));
        const QString orjinal = rng.pattern(QStringLiteral("## ### ###"));
        // The nested draws give 1 in 80 % of cases, 2 in 10 %, and 5 and 10 in 5 % each.
        const int minOrder = rng.chance(0.8) ? 1 : (rng.chance(0.5) ? 2 : (rng.chance(0.5) ? 5 : 10));
        // Likewise 1 for half of the items, 10 for a quarter, and 20 and 50 for an eighth each.
        const int caseQty = rng.chance(0.5) ? 1 : (rng.chance(0.5) ? 10 : (rng.chance(0.5) ? 20 : 50));
        // The litre unit hangs on position 9 in categories(), so reordering that list moves it to
        // another category.
        const QString unit = ci == 9 ? QStringLiteral("LİTRE") : (qual == QStringLiteral("TAKIM") ? QStringLiteral("TAKIM") : QStringLiteral("ADET"));
        const double alis = money(s.price * rng.real(0.5, 0.8));
        const bool priceChanged = rng.chance(0.05);
        // The old price lies at 85 to 98 % of the current one, so the demo shows increases.
        // Without a change, the old price is 0 and the date stays empty.
        const double oldPrice = priceChanged ? money(s.price * rng.real(0.85, 0.98)) : 0.0;
        const QString priceDate = priceChanged ? dateText(today.addDays(-rng.below(30))) : QString();
        const bool foreign = rng.chance(0.15);
        // Kind 1 gets a special price of 85 % in SATIS2, kind 2 a rate of 5, 10 or 15 %. The
        // second draw happens only if the first fails, so kind 2 is slightly rarer than 3 %.
        const int kampanya = rng.chance(0.03) ? 1 : (rng.chance(0.03) ? 2 : 0);
        const double kmpOran = kampanya == 2 ? double(rng.range(1, 3) * 5) : 0.0;
        const QString kmpText = kampanya ? QStringLiteral("Kampanya: %1 sonuna kadar geçerlidir.").arg(today.addDays(30).toString(QStringLiteral("dd.MM.yyyy"))) : QString();
        const QString yeni = rng.chance(0.05) ? QStringLiteral("E") : QStringLiteral("H");
        const QString note = rng.chance(0.05) ? QStringLiteral("Montaj öncesi %1 kontrol edilmelidir.").arg(util::trLower(part)) : QString();
        // Equivalents: items of the same part name fall into groups of two to five.
        int muadil = 0;
        // About a third of the items join a group. An item takes a place in the open group of its
        // part name; once no places are left, the next one opens a new group, which replaces the
        // old entry. A group drawn for three takes three items and then closes, while those still
        // open at the end stay smaller than planned.
        if (rng.chance(0.3)) {
            auto it = openGroup.find(part);
            if (it == openGroup.end() || it->second <= 0) it = openGroup.insert(part, qMakePair(muadilNext++, rng.range(2, 5)));
            muadil = it->first;
            --it->second;
        }
        const QString onceki = rng.chance(0.05) ? QStringLiteral("E-%1").arg(s.code) : QString();
        // Shelf as letter A to H, rack and level, for example B-07-03.
        const QString raf = QStringLiteral("%1-%2-%3").arg(QChar(u'A' + rng.below(8))).arg(rng.range(1, 40), 2, 10, QChar(u'0')).arg(rng.range(1, 6), 2, 10, QChar(u'0'));
        // Used twice: as minimum stock in the item row and as the limit between plenty and little
        // in the depot states below.
        const double asgari = double(rng.range(2, 20));
        // The values are matched by position, so a new column must go in at the same place in the
        // INSERT, the placeholders and this list. SATIS2 and the foreign price stay 0 unless the
        // item has them.
        ins.row({s.code, s.name, uretici, orjinal, s.marka, QString::fromUtf8(c.prefix),
                 QString::fromUtf8(v.make), c.subs[sub], QStringLiteral("K%1").arg(rng.range(1, 9)), Null(), Null(),
                 raf, QString::fromUtf8(sup.codePrefix), Null(), anaGrup, alt1, alt2, QString::fromUtf8(v.make), unit,
                 double(minOrder), double(caseQty), s.price, kampanya == 1 ? money(s.price * 0.85) : 0.0,
                 alis, money(alis * 1.05), oldPrice, priceDate, s.vat,
                 foreign ? money(s.price / 38.0) : 0.0, foreign ? 2 : 0, 5 * rng.range(0, 3), kampanya, kmpOran,
                 kmpText, yeni, note, double(rng.range(0, 20)), double(rng.range(0, 5)), muadil, onceki, raf,
                 asgari, asgari * 10, dateText(today.addDays(-rng.below(900)))});

        // Balances and states of the three depots.
        auto depot = [&](double bal, double low) -> QString {
            // The limit itself still counts as low: with a minimum of 5, a balance of 5 gives 2KRT
            // and 6 gives 1VAR.
            if (bal > low) return QStringLiteral("1VAR");
            if (bal > 0) return QStringLiteral("2KRT");
            // Empty depots draw one of six entries. 5YOK is listed twice, so it comes up in a
            // third of the cases.
            static const QVector<QString> none = {QStringLiteral("3YOL"), QStringLiteral("3ARA"), QStringLiteral("3MAL"),
                                                  QStringLiteral("4SU"), QStringLiteral("5YOK"), QStringLiteral("5YOK")};
            return none[rng.below(int(none.size()))];
        };
        // Zero with the given chance, otherwise log-uniform between 1 and 400, so small balances
        // are common: half of the non-zero ones are at about 20 or less, since the square root of
        // 400 is 20.
        auto amount = [&](double pZero) { return rng.chance(pZero) ? 0.0 : double(int(std::pow(400.0, rng.unit()))); };
        s.balance = amount(0.2);
        s.status = depot(s.balance, asgari);
        const double b1 = amount(0.4), b2 = amount(0.6);
        // Receipts are the balance plus a random amount, and issues are receipts minus balance, so
        // the three always agree and issues are not negative: balance 12 and extra 100 give 112 in
        // and 100 out.
        const double giris = s.balance + double(rng.range(0, 500));
        bak.row({s.code, s.balance, b1, b2, s.status, depot(b1, asgari), depot(b2, asgari),
                 rng.chance(0.2) ? "1" : "0", giris, giris - s.balance, double(rng.range(0, 10)), double(rng.range(0, 30)),
                 dateText(today.addDays(-rng.below(60))), dateText(today.addDays(-rng.below(30)))});

        const int nv = rng.range(1, 3);
        // The first link is the model in the item's name, so name and vehicle list agree; the
        // others are further models of the same make.
        for (int k = 0; k < nv; ++k)
            sa.row({s.code, v.make, k == 0 ? model : QString::fromUtf8(v.models[rng.below(int(v.models.size()))])});
        if (rng.chance(0.5)) {
            // The first OEM number repeats ORJINAL_KOD from the item row, so a search finds the
            // item under either.
            oem.row({s.code, orjinal});
            if (rng.chance(0.4)) oem.row({s.code, rng.pattern(QStringLiteral("## ### ###"))});
        }
        if (rng.chance(0.3))
            bil.row({s.code, QStringLiteral("%1\nÜretici: %2\nUyumlu araç: %3 %4\nGaranti süresi: %5 ay")
                                 .arg(s.name, s.marka, QString::fromUtf8(v.make), model)
                                 .arg(rng.chance(0.5) ? 12 : 24)});
        if (rng.chance(0.08)) {
            const int np = rng.chance(0.8) ? 1 : 2;
            for (int k = 0; k < np; ++k) {
                const Picture &p = rng.chance(0.01) ? odd : pool[rng.below(int(pool.size()))];
                // The file name is built from item code, running number and the picture's own
                // extension, such as _1.jpg, so name and format belong together.
                evr.row({s.code, QStringLiteral("%1_%2.%3").arg(s.code).arg(k + 1).arg(p.ext), p.bytes, "RESIM"});
            }
        }
        // Comes last, when balance and status have been set; what is appended is a copy, and later
        // changes to s would not reach it.
        stocks.append(s);
    }

    // Complementary groups of items bought together.
    Ins tu(db, "INSERT INTO tb_tamamlayici_urun(aciklama) VALUES(?)");
    Ins td(db, "INSERT INTO tb_tamamlayici_urundetay(tamamlayici_id, stok_kodu) VALUES(?,?)");
    const QVector<const char *> kits = {"FREN BAKIM SETİ", "TRİGER DEĞİŞİM SETİ", "PERİYODİK BAKIM SETİ", "DEBRİYAJ DEĞİŞİM SETİ",
                                        "SÜSPANSİYON YENİLEME SETİ", "SOĞUTMA BAKIM SETİ", "ATEŞLEME SETİ", "KIŞ BAKIM SETİ"};
    // One set per hundred items, held between 5 and 2000: 1000 items give ten sets.
    const int groups = std::clamp(items / 100, 5, 2000);
    for (int g = 0; g < groups; ++g) {
        // The eight names are used in turn and numbered by round, so index 9 gives the second name
        // with the number 2.
        tu.row({QStringLiteral("%1 %2").arg(QString::fromUtf8(kits[g % kits.size()])).arg(g / int(kits.size()) + 1)});
        const qint64 id = tu.lastId();
        QSet<int> used;
        const int n = rng.range(2, 6);
        for (int k = 0; k < n; ++k) {
            const int si = randomStock();
            // An item drawn twice is skipped and not redrawn, so a set lists no item twice but can
            // be smaller than n.
            if (used.contains(si)) continue;
            used.insert(si);
            td.row({id, stocks[si].code});
        }
    }

    Ins kt(db, "INSERT INTO TB_KATALOG(katalogisim, katalogadres) VALUES(?,?)");
    kt.row({"Fren Sistemleri Kataloğu", "https://katalog.ornek.com.tr/fren"});
    kt.row({"Filtre Uygulama Kataloğu", "https://katalog.ornek.com.tr/filtre"});
    kt.row({"Süspansiyon Kataloğu", "https://katalog.ornek.com.tr/suspansiyon"});
    kt.row({"Elektrik ve Ateşleme Kataloğu", "https://katalog.ornek.com.tr/elektrik"});

    Ins rb(db, "INSERT INTO tb_robot(d_kelime, y_kelime) VALUES(?,?)");
    // The first column holds the proper word, the second its misspellings, separated by commas
    // without spaces.
    rb.row({"BALATA", "BALATE,BALETA,BALTA"});
    rb.row({"AMORTISOR", "AMORTIZOR,AMARTISOR,AMORTSOR"});
    rb.row({"DEBRIYAJ", "DEBREYAJ,DEBRIYAS,DEBRAYAJ"});
    rb.row({"RULMAN", "RULMON,RULAMAN"});
    rb.row({"SILECEK", "SILICEK,SILEÇEK"});
    rb.row({"TERMOSTAT", "TERMOSTART,TERMOSTOT"});
    rb.row({"RADYATOR", "RADYETOR,RADIATOR"});
}

} // namespace bx::embedded::demo
