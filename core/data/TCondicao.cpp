#include "core/data/TCondicao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

TCondicao &TCondicao::Valor(const QString &pNome, const QVariant &pValor)
{
    m_valores.append({pNome, pValor});
    return *this;
}

QString TCondicao::LinhaWhere() const
{
    if (Vazia())
        return QString();
    if (m_fragmento.toUpper().contains(u"WHERE"_s))
        return m_fragmento;
    return u" WHERE "_s + m_fragmento;
}

void TCondicao::Aplica(TQueryBdeDbExpress &pQry) const
{
    for (const auto &[nome, valor] : m_valores)
        pQry.ParamByName(nome).Value(valor);
}
