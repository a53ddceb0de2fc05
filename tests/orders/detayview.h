#pragma once
// What the order detail window's logic asked of its window, recorded.
#include "orders/siparisdetay.h"

#include <functional>

namespace bx::test {

struct DetayView : orders::ISiparisDetayView {
    int yukleme = 0;
    int kapatma = 0;
    int numaraOdak = 0;
    QStringList yaslandirma;
    QStringList irsaliye;
    // What the user does in "Stok Güncelleme"; unset: closes it untouched.
    std::function<void(orders::StokGuncelleme &)> stokGuncelleme;

    void yuklendi() override { ++yukleme; }
    void kapat() override { ++kapatma; }
    void yaslandirmaGoster(const QString &cari) override { yaslandirma << cari; }
    void stokGuncellemeAc(orders::StokGuncelleme &g) override { if (stokGuncelleme) stokGuncelleme(g); }
    void numaraOdakla() override { ++numaraOdak; }
    void irsaliyeAc(const QString &cari) override { irsaliye << cari; }
};

} // namespace bx::test
