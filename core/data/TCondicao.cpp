#include "core/data/TCondicao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/db/ParametrosNomeados.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

TCondicao &TCondicao::Valor(const QString &pNome, const QVariant &pValor)
{
    m_valores.append({pNome, pValor});
    return *this;
}

QString TCondicao::ValoresDaLista(const QString &pLista, const QString &pPrefixo)
{
    QStringList marcas;
    const auto acrescenta = [&](const QString &pValor) {
        const QString nome = pPrefixo + QString::number(marcas.size());
        marcas << u':' + nome;
        Valor(nome, pValor);
    };
    QString valor;
    bool citado = false; // the entry is a quoted value
    QChar aspa;          // the quote still open, null when none is
    for (qsizetype i = 0; i <= pLista.size(); ++i) {
        const bool fim = i == pLista.size();
        const QChar c = fim ? QChar() : pLista.at(i);
        if (!aspa.isNull() && !fim) {
            if (c != aspa)
                valor += c;
            else if (i + 1 < pLista.size() && pLista.at(i + 1) == aspa)
                valor += pLista.at(++i);
            else
                aspa = QChar();
        } else if (fim || c == u',') {
            if (citado)
                acrescenta(valor);
            else if (!valor.trimmed().isEmpty())
                acrescenta(valor.trimmed());
            valor.clear();
            citado = false;
            aspa = QChar();
        } else if ((c == u'\'' || c == u'"') && !citado && valor.trimmed().isEmpty()) {
            valor.clear();
            citado = true;
            aspa = c;
        } else if (!citado) {
            valor += c;
        }
    }
    return marcas.join(u", "_s);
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

void TCondicao::AcrescentaEm(TQueryBdeDbExpress &pQry) const
{
    if (!Vazia())
        pQry.SQL() << LinhaWhere();
    Aplica(pQry);
}

namespace {
bool parteDeNomeCondicao(QChar pCaractere)
{
    return pCaractere.isLetterOrNumber() || pCaractere == u'_' || pCaractere == u'$';
}

QSet<QString> emMaiusculas(const QStringList &pNomes)
{
    QSet<QString> nomes;
    for (const QString &nome : pNomes)
        nomes.insert(nome.toUpper());
    return nomes;
}
} // namespace

TCondicao TCondicao::ComNomesLivres(const QStringList &pOcupados) const
{
    // A parameter the condition gives no value for takes the statement's value on purpose.
    QStringList comValor;
    for (const auto &par : m_valores)
        comValor << par.first;
    const QSet<QString> ocupados = emMaiusculas(pOcupados) & emMaiusculas(comValor);
    const TSqlPosicional posicional = traduzParametrosNomeados(m_fragmento);
    QSet<QString> usados = emMaiusculas(pOcupados) + emMaiusculas(posicional.Nomes);
    QHash<QString, QString> novos; // upper-case name -> its new name
    for (const QString &nome : posicional.Nomes) {
        if (!ocupados.contains(nome) || novos.contains(nome))
            continue;
        QString novo = nome + u"_CONDICAO"_s;
        for (int n = 2; usados.contains(novo); ++n)
            novo = nome + u"_CONDICAO"_s + QString::number(n);
        usados.insert(novo);
        novos.insert(nome, novo);
    }
    if (novos.isEmpty())
        return *this;
    // The translation keeps every other character: walk both texts side by side and rewrite
    // each ":NAME" where the translation put its mark.
    TCondicao resultado;
    const QString &traduzido = posicional.Sql;
    qsizetype i = 0;
    qsizetype marca = 0;
    for (qsizetype j = 0; j < traduzido.size(); ++j) {
        if (traduzido.at(j) == u'?' && m_fragmento.at(i) == u':') {
            const QString &nome = posicional.Nomes.at(marca++);
            resultado.m_fragmento += u':' + novos.value(nome, nome);
            ++i;
            while (i < m_fragmento.size() && parteDeNomeCondicao(m_fragmento.at(i)))
                ++i;
            continue;
        }
        resultado.m_fragmento += m_fragmento.at(i++);
    }
    for (const auto &[nome, valor] : m_valores)
        resultado.m_valores.append({novos.value(nome.toUpper(), nome), valor});
    return resultado;
}
