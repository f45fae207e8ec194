#include "parameters/documents/GenericoParametros.h"

#include "core/data/QueryBdeDbExpress.h"

#include <QMetaEnum>

namespace {

/// The value of a member of the enumeration, read from a stored ordinal or name.
int membro(const QMetaEnum &pEnum, const QVariant &pValor)
{
    if (pValor.typeId() == QMetaType::QString) {
        const QString texto = pValor.toString().trimmed();
        for (int i = 0; i < pEnum.keyCount(); ++i)
            if (texto.compare(QLatin1String(pEnum.key(i)), Qt::CaseInsensitive) == 0)
                return pEnum.value(i);
    } else if (pEnum.valueToKey(pValor.toInt()))
        return pValor.toInt();
    return pEnum.value(0);
}

} // namespace

void AplicaRegrasDeLeitura(QVariant &pObjeto, const TQueryBdeDbExpress &pLinha)
{
    TObjeto objeto(pObjeto);
    if (objeto.ausente())
        return;
    for (int i = 0; i < pLinha.FieldCount(); ++i) {
        const TFbCampo campo = pLinha.Fields(i);
        const TPropriedade *p = objeto.tipo()->propriedade(campo.FieldName());
        if (!p)
            continue;
        if (p->Meta.isEnumType()) {
            const QMetaEnum enumeracao = p->Meta.enumerator();
            const int valor =
                campo.IsNull() ? enumeracao.value(0) : membro(enumeracao, campo.AsVariant());
            objeto.tipo()->grava(objeto.dados(), *p, QVariant(p->Tipo, &valor));
        } else if (campo.IsNull())
            objeto.tipo()->grava(objeto.dados(), *p, QVariant(p->Tipo, nullptr));
        else if (p->Tipo.id() == QMetaType::Bool)
            objeto.tipo()->grava(objeto.dados(), *p, campo.AsFloat() == 1.0);
    }
}
