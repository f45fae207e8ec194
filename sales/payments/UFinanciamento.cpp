#include "sales/payments/UFinanciamento.h"

using namespace Qt::StringLiterals;

QString TDavpv_financiamento::CodFormaPagamento() const
{
    const QString forma = Descformapgto.trimmed();
    if (forma.isEmpty())
        return u"00"_s;
    if (forma == u"Carnet"_s)
        return u"01"_s;
    if (forma == u"Cheque_Pre_Datado"_s)
        return u"02"_s;
    if (forma == u"Cartao"_s)
        return u"03"_s;
    return {};
}
