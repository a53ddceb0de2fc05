#pragma once
// A simulated ERP behind the NetOpenX interface, over the company database
// (in the embedded setup, the ordering database file itself). It keeps its
// own connection and commits each saved document on its own, as the real
// library does: no transaction of the ordering connection can undo it.
//   customer orders (kind 7)  -> TBLSIPAMAS / TBLSIPATRA (FTIRSIP "6"), TBLFATUEK
//   delivery notes  (kind 2)  -> TBLFATUIRS / TBLSTHAR (FTIRSIP "3"), TBLFATUEK,
//                                raising the delivered quantity of the order lines
// Numbers are one serial character and 14 digits, counted per serial and kind.
// Printing writes a PDF into the output folder.
#include "erp/netopenx.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace bx::erp {

class SimuleErp : public CoKernel {
public:
    // `sirketDosyasi`: the embedded company database file.
    explicit SimuleErp(QString sirketDosyasi);
    ~SimuleErp() override;

    std::unique_ptr<IKernel> Create() override;

    // Failure injection: the n-th call of the operation from now on fails
    // (1: the next one). Each injected failure fires once.
    void hataEkle(Islem islem, int kacinci = 1);
    void hatalariTemizle();
    // How often an operation was called since the start.
    int cagriSayisi(Islem islem) const;
    // Statements run through a query's Calistir, in order.
    QStringList calisanSorgular() const;
    void sorgulariTemizle();

    // Where printed documents go (default: "netsis-ciktilari" beside the file).
    void setCiktiKlasoru(const QString &klasor);
    QString ciktiKlasoru() const;
    // Files printed, in order.
    QStringList ciktilar() const;

    // Serial of documents saved without a number.
    void setVarsayilanSeri(QChar seri);

    struct Durum;

private:
    std::shared_ptr<Durum> d;
};

} // namespace bx::erp
