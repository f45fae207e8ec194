#include "core/data/LeitorColunas.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/SegredoGuardado.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QDate g_dataZeroLeitor(1899, 12, 30);

} // namespace

namespace LeitorColunas {

QVariant valor(const TFbCampo &pCampo, const TColunaDao &pColuna)
{
    switch (pColuna.Tipo) {
    case TTipoColuna::Texto:
    case TTipoColuna::Memo: {
        const QString texto = pCampo.AsString();
        return pColuna.Segredo == TSegredoColuna::Cifrado ? SegredoGuardado::Decifra(texto) : texto;
    }
    case TTipoColuna::Inteiro:
        return pCampo.AsInteger();
    case TTipoColuna::Real:
        return pCampo.AsFloat();
    case TTipoColuna::Logico:
        return !pCampo.IsNull() && pCampo.AsFloat() == 1.0;
    case TTipoColuna::IntTexto: {
        bool ok = false;
        const int valor = pCampo.AsString().trimmed().toInt(&ok);
        return ok ? valor : 0;
    }
    case TTipoColuna::Binario:
        return pCampo.AsBytes();
    case TTipoColuna::Data: {
        const QDate data = pCampo.IsNull() ? QDate() : pCampo.AsDate();
        return data == g_dataZeroLeitor ? QDate() : data;
    }
    case TTipoColuna::DataHora: {
        const QDateTime momento = pCampo.IsNull() ? QDateTime() : pCampo.AsDateTime();
        return momento == QDateTime(g_dataZeroLeitor, QTime(0, 0)) ? QDateTime() : momento;
    }
    }
    return {};
}

} // namespace LeitorColunas

void TLeitorColunas::Le(const TQueryBdeDbExpress &pQry, void *pModelo)
{
    if (!m_resolvido) {
        QHash<QString, int> indices;
        for (int i = pQry.FieldCount() - 1; i >= 0; --i) // the first of a repeated name wins
            indices.insert(pQry.Fields(i).FieldName().toUpper(), i);
        for (const TColunaDao &c : m_colunas) {
            const int indice = indices.value(c.Coluna.toUpper(), -1);
            if (indice < 0 && !c.Opcional)
                pQry.FieldByName(c.Coluna); // raises the data layer's error for a missing column
            m_campos.push_back(indice);
            m_propriedades.push_back(m_tipo.propriedade(c.nomePropriedade()));
        }
        m_resolvido = true;
    }
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_campos[i] >= 0 && m_propriedades[i])
            m_tipo.grava(pModelo, *m_propriedades[i],
                         LeitorColunas::valor(pQry.Fields(m_campos[i]), m_colunas[i]));
}
