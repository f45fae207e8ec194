#include "finance/receivables/UDocurec.h"

#include "core/util/Util.Propriedades.h"
#include "platform/EBase.h"

#include <QStringList>

using namespace Qt::StringLiterals;

void TDocurec::registra(const QString &pColuna, const QString &pCaminho)
{
    for (const TCampoAlterado &campo : std::as_const(m_alterados))
        if (campo.Coluna == pColuna)
            return;
    m_alterados.append({pColuna, pCaminho});
}

TCliente &TDocurec::Cliente()
{
    if (!m_Cliente)
        m_Cliente.emplace();
    return *m_Cliente;
}

const TCliente &TDocurec::Cliente() const
{
    if (!m_Cliente)
        m_Cliente.emplace();
    return *m_Cliente;
}

void TDocurec::setCliente(const std::optional<TCliente> &pCliente)
{
    if (!m_Cliente || !pCliente || m_Cliente->Codcliente != pCliente->Codcliente)
        registra(u"CODCLIENTE"_s, u"CLIENTE.CODCLIENTE"_s);
    m_Cliente = pCliente;
}

void TDocurec::setConvenio(const std::optional<TCartcon> &pConvenio)
{
    if (!m_Convenio || !pConvenio || m_Convenio->Codigo != pConvenio->Codigo)
        registra(u"CODVINCULO"_s, u"CONVENIO.CODIGO"_s);
    m_Convenio = pConvenio;
}

void TDocurec::setBandeira(const std::optional<TBandeiracartao> &pBandeira)
{
    if (!m_Bandeira || !pBandeira || m_Bandeira->Codbandeira != pBandeira->Codbandeira)
        registra(u"CODBANDEIRA"_s, u"BANDEIRA.CODBANDEIRA"_s);
    m_Bandeira = pBandeira;
}

void TDocurec::setProdutoBandeira(const std::optional<TProdutobandeiracartao> &pProduto)
{
    if (!m_ProdutoBandeira || !pProduto
        || m_ProdutoBandeira->Codprodutobandeira != pProduto->Codprodutobandeira)
        registra(u"CODPRODUTOBANDEIRA"_s, u"PRODUTOBANDEIRA.CODPRODUTOBANDEIRA"_s);
    m_ProdutoBandeira = pProduto;
}

QString TDocurec::RetornaSqlUpdate() const
{
    if (m_alterados.isEmpty())
        return {};
    QStringList linhas;
    for (const TCampoAlterado &campo : m_alterados)
        linhas << u"    "_s + campo.Coluna + u" = :"_s + campo.Coluna;
    QString sql = u"UPDATE DOCUREC SET\r"_s + linhas.join(u",\r\n"_s) + u"\r\n"_s;
    sql += u"WHERE     \r"_s;
    sql += u"    CODEMPRESA = :pCODEMPRESA\r"_s;
    sql += u"AND CODCLIENTE = :pCODCLIENTE\r"_s;
    sql += u"AND TIPODOCTO  = :pTIPODOCTO \r"_s;
    sql += u"AND CODDOCTO   = :pCODDOCTO  \r"_s;
    return sql;
}

QVariant TDocurec::GetValue(const QString &propName) const
{
    const qsizetype ponto = propName.indexOf(u'.');
    if (ponto < 0)
        return Propriedades::valor(TObjetoConst(*this), propName);
    const QString parte = propName.left(ponto);
    const QString resto = propName.mid(ponto + 1);
    const QString nome = parte.toUpper();
    if (nome == u"CLIENTE"_s)
        return Propriedades::valor(TObjetoConst(Cliente()), resto);
    if (nome == u"CONVENIO"_s)
        return m_Convenio ? Propriedades::valor(TObjetoConst(*m_Convenio), resto) : QVariant();
    if (nome == u"BANDEIRA"_s)
        return m_Bandeira ? Propriedades::valor(TObjetoConst(*m_Bandeira), resto) : QVariant();
    if (nome == u"PRODUTOBANDEIRA"_s)
        return m_ProdutoBandeira ? Propriedades::valor(TObjetoConst(*m_ProdutoBandeira), resto)
                                 : QVariant();
    throw EBase(u"Propriedade "_s + parte + u" não é um objeto"_s);
}

void TColDocurec::PAdiciona(const TDocurec &pObjDocurec)
{
    if (!pObjDocurec.HashCodeFilho.isEmpty())
        for (const TDocurec &docurec : std::as_const(*this))
            if (docurec.HashCodeFilho == pObjDocurec.HashCodeFilho)
                return;
    append(pObjDocurec);
}

bool TColDocurec::pertence(const TDocurec &pDocurec) const
{
    const auto chave = [](const TDocurec &d) {
        return d.Coddocto() + d.Tipodocto() + d.Cliente().Codcliente + d.Codempresa();
    };
    const QString procurada = chave(pDocurec);
    for (const TDocurec &docurec : *this)
        if (chave(docurec) == procurada)
            return true;
    return false;
}

double TColDocurec::TotalReceber() const
{
    double total = 0.0;
    for (const TDocurec &docurec : *this)
        total += docurec.Valorpago();
    return total;
}
