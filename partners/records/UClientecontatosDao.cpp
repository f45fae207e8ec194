#include "partners/records/UClientecontatosDao.h"

using namespace Qt::StringLiterals;

namespace {

// ENVIAREMAILOS belongs to the customer register screen and is left as it is.
const TColunasDao g_colunasClientecontatos = {
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"DEPARTAMENTO"_s, u"Departamento"_s},
    {u"TELEFONE"_s, u"Telefone"_s},
    {u"EMAIL"_s, u"Email"_s},
    {u"FAX"_s, u"Fax"_s},
    {u"ENVIAREMAILNFE"_s, u"Enviaremailnfe"_s},
    {u"CODCLIENTECONTATOS"_s, u"Codclientecontatos"_s, TTipoColuna::Inteiro},
    {u"ENVIAREMAILORCAMENTO"_s, u"Enviaremailorcamento"_s},
    {u"ENVIAREMAILPDV"_s, u"Enviaremailpdv"_s},
    {u"ENVIAREMAILBOLETO"_s, u"Enviaremailboleto"_s, TTipoColuna::Inteiro},
};

TCondicao chaveClientecontatos(const QString &pCodcliente, int pCodclientecontatos)
{
    return TCondicao(u"CODCLIENTE = :CODCLIENTE AND CODCLIENTECONTATOS = :CODCLIENTECONTATOS"_s)
        .Valor(u"CODCLIENTE"_s, pCodcliente)
        .Valor(u"CODCLIENTECONTATOS"_s, pCodclientecontatos);
}

} // namespace

TClientecontatosDao::TClientecontatosDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CLIENTECONTATOS"_s, g_colunasClientecontatos,
                   {u"CODCLIENTE"_s, u"CODCLIENTECONTATOS"_s}, u"TClientecontatosDao"_s)
{}

std::optional<TColClientecontatos>
TClientecontatosDao::FRetornaColecao(const QString &pCodcliente) const
{
    return lista(TCondicao(u"CODCLIENTE = :CODCLIENTE"_s).Valor(u"CODCLIENTE"_s, pCodcliente));
}

std::optional<TClientecontatos> TClientecontatosDao::FRetorna(const QString &pCodcliente,
                                                              int pCodclientecontatos) const
{
    return primeiro(chaveClientecontatos(pCodcliente, pCodclientecontatos));
}

bool TClientecontatosDao::FInsere(const TClientecontatos &vpObjClientecontatos) const
{
    return insere(vpObjClientecontatos);
}

bool TClientecontatosDao::FInsereColecao(const TColClientecontatos &vpColeClientecontatos) const
{
    for (const TClientecontatos &contato : vpColeClientecontatos)
        if (!FInsere(contato))
            return false;
    return true;
}

bool TClientecontatosDao::FUpdate(const TClientecontatos &vpObjClientecontatos) const
{
    return atualiza(vpObjClientecontatos);
}

bool TClientecontatosDao::FUpdateColecao(const TColClientecontatos &vpColeClientecontatos) const
{
    for (const TClientecontatos &contato : vpColeClientecontatos)
        if (!FUpdate(contato))
            return false;
    return true;
}

bool TClientecontatosDao::FDeleta(const QString &pCodcliente, int pCodclientecontatos) const
{
    return deleta(chaveClientecontatos(pCodcliente, pCodclientecontatos));
}
