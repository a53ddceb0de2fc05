/*
 * Prepares the list procedure call once, opens it repeatedly while timing each open, and returns
 * the median duration in milliseconds with the last row count.
 */
#include "catalogue/aramaolcum.h"
#include "catalogue/arama.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace bx::catalogue {

AramaOlcumu aramaOlc(bx::db::Connection &db, const QString &metin, const QString &cariKod, int tekrar, const QString &prosedur)
{
    ListeParametre p;
    p.METIN = metin;
    p.CARIKOD = cariKod;
    bx::db::Query q(db, QStringLiteral("EXEC ") + prosedur + kListeParametreleri);
    p.bind(q);
    std::vector<double> sureler;
    AramaOlcumu o;
    for (int i = 0; i < qMax(1, tekrar); ++i) {
        QElapsedTimer t;
        t.start();
        q.open();
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
        o.satir = q.rowCount();
        q.close();
    }
    std::sort(sureler.begin(), sureler.end());
    // With an even count the upper middle value wins: four runs report index 2.
    o.medyanMs = sureler[sureler.size() / 2];
    return o;
}

} // namespace bx::catalogue
