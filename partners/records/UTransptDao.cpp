#include "partners/records/UTransptDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasTranspt = {
    {u"CODTRANSPT"_s, u"Codtranspt"_s},
    {u"NOME"_s, u"Nome"_s},
    {u"CODEMFORNECE"_s, u"Codemfornece"_s},
    {u"BAIRRO"_s, u"Bairro"_s},
    {u"CADFORNECEDOR"_s, u"Cadfornecedor"_s},
    {u"CEP"_s, u"Cep"_s},
    {u"CGCCPF"_s, u"Cgccpf"_s},
    {u"CODCIDADE"_s, u"Codcidade"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"ENDERECO"_s, u"Endereco"_s},
    {u"ESTADO"_s, u"Estado"_s},
    {u"FAX"_s, u"Fax"_s},
    {u"FONE"_s, u"Fone"_s},
    {u"INSCEST"_s, u"Inscest"_s},
    {u"LOCALATUACAO"_s, u"Localatuacao"_s},
    {u"PESSOA_FJ"_s, u"Pessoa_fj"_s},
    {u"REFCOMERCIAL"_s, u"Refcomercial"_s},
    {u"EMAIL"_s, u"Email"_s},
    {u"HOMEPAGE"_s, u"Homepage"_s},
    {u"PLACA"_s, u"Placa"_s},
    {u"INSCMUNICIPAL"_s, u"Inscmunicipal"_s},
    {u"TRANSPORTEPROPRIO"_s, u"Transporteproprio"_s},
    {u"OBSERVACAO"_s, u"Observacao"_s, TTipoColuna::Memo},
    {u"IDTRANSPTECOM"_s, u"Idtransptecom"_s, TTipoColuna::Inteiro},
    {u"INTEGRAECOM"_s, u"Integraecom"_s},
    {u"NUMERO"_s, u"Numero"_s},
};

TCondicao porCodigoTranspt(const QString &pCodtranspt)
{
    return TCondicao(u"CODTRANSPT = :CODTRANSPT"_s).Valor(u"CODTRANSPT"_s, pCodtranspt);
}

} // namespace

TTransptDao::TTransptDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"TRANSPT"_s, g_colunasTranspt, {u"CODTRANSPT"_s}, u"TTransptDao"_s)
{}

std::optional<TColTranspt> TTransptDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TTranspt> TTransptDao::FRetorna(const QString &pCodtranspt) const
{
    return primeiro(porCodigoTranspt(pCodtranspt));
}

bool TTransptDao::FInsere(const TTranspt &pTranspt) const
{
    insere(pTranspt);
    return true;
}

bool TTransptDao::FUpdate(const TTranspt &pTranspt) const
{
    atualiza(pTranspt);
    return true;
}

bool TTransptDao::FDeleta(const QString &pCodtranspt) const
{
    deleta(porCodigoTranspt(pCodtranspt));
    return true;
}

bool TTransptDao::FInsereColecao(const TColTranspt &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TTranspt &t) { return FInsere(t); });
}

bool TTransptDao::FUpdateColecao(const TColTranspt &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TTranspt &t) { return FUpdate(t); });
}
