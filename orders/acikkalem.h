#pragma once
// The selection of open customer-order lines of the ERP (TBLSIPATRA with its
// header TBLSIPAMAS and a stock view), written once for the delivery-note
// window and the two closing windows, and the statement that closes a
// balance operation.
#include <QStringList>

namespace bx::db {
class Connection;
}

namespace bx::orders {

enum class AcikKalemTuru {
    // Delivery note ("Sipariş Birleştirme").
    IrsaliyeSiparis,     // by order number (:FISNO), ERP connection
    IrsaliyeCari,        // by customer (:CKOD1, :CKOD2), ERP connection
    IrsaliyeBakiyeIslem, // by customer, shipping operations only, ordering connection
    // Closing ("Sipariş Kapatma").
    KapatmaSiparis,     // by order number
    KapatmaCari,        // by customer
    KapatmaBakiyeIslem, // by customer, cancelling operations only
    KapatmaMarka,       // by brand (:MKOD, :SUBEKODU)
};

// The statement, line by line; every variant but the brand one takes the
// branch as :SUBE_KODU.
QStringList acikKalemSorgusu(AcikKalemTuru tur);

// Closes one balance operation (:kapatan_kullanici, :inc_key_no).
void bakiyeIslemKapat(db::Connection &c, const QString &kapatan, qint64 incKeyNo);

} // namespace bx::orders
