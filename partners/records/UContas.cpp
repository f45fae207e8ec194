#include "partners/records/UContas.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

QString TContas::HashCode() const
{
    const auto falta = [](const QString &pParte) {
        return EBase(u"Erro ao gerar HashCode da conta.\r"_s + pParte + u" não informado."_s);
    };
    if (!Agencia)
        throw falta(u"Agência"_s);
    if (!Banco)
        throw falta(u"Banco"_s);
    if (!Empresa)
        throw falta(u"Filial"_s);
    return Conta.trimmed() + Agencia->Codagen.trimmed() + Banco->Codbanco.trimmed()
           + Empresa->Codempresa.trimmed();
}
