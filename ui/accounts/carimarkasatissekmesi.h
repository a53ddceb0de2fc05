#pragma once
// "Marka Satış Analizi" of the stock area: the working customer's purchases by
// brand, and under it the items of the focused brand.
#include "accounts/analizler.h"
#include "ui/accounts/analizsekmesi.h"

namespace bx::ui {

class CariMarkaSatisSekmesi : public AnalizSekmesi {
    Q_OBJECT
public:
    CariMarkaSatisSekmesi(accounts::Analizler &analizler, dialogs::Dialogs &dialogs, QWidget *parent = nullptr);
    ListePaneli *kalemler = nullptr;
    static inline const QString kBaslik = QStringLiteral("Marka Satış Analizi");

private:
    accounts::Analizler &m_analiz;
    void kalemleriGoster();
};

} // namespace bx::ui
