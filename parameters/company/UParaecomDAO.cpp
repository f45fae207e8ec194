#include "parameters/company/UParaecomDAO.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParaecom = {
    {u"PRODPAIFILHO"_s, u"Prodpaifilho"_s},
    {u"UTILIZAECOM"_s, u"Utilizaecom"_s},
    {u"FILIALSINCRONIZACAO"_s, u"Filialsincronizacao"_s},
    {u"CODOPERDENTROESTADO"_s, u"Codoperdentroestado"_s},
    {u"CODOPERFORAESTADO"_s, u"Codoperforaestado"_s},
    {u"CAMINHORAVEPEDIDO"_s, u"Caminhoravepedido"_s},
    {u"GRUPOPRODNSINCRONIZAR"_s, u"Grupoprodnsincronizar"_s},
    {u"CODPARAECOM"_s, u"Codparaecom"_s},
    {u"MINUTOSCADASTRO"_s, u"Minutoscadastro"_s, TTipoColuna::Inteiro},
    {u"MINUTOSMOV"_s, u"Minutosmov"_s, TTipoColuna::Inteiro},
    {u"QTDEREGISTROS"_s, u"Qtderegistros"_s, TTipoColuna::Inteiro},
    {u"QTDEMANTIDOS"_s, u"Qtdemantidos"_s, TTipoColuna::Inteiro},
    {u"ATIVASINCRONIZACAO"_s, u"Ativasincronizacao"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESAECOM"_s, u"Codempresaecom"_s},
    {u"CODVENDENDECOM"_s, u"Codvendendecom"_s},
    {u"CODTRANSPORTADORACORREIOS"_s, u"Codtransportadoracorreios"_s},
    {u"QTDEDIASENTREGA"_s, u"Qtdediasentrega"_s, TTipoColuna::Inteiro},
    {u"CODBANCO"_s, u"Codbanco"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"AGENCIA"_s, u"Agencia"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"CODTVENDA"_s, u"Codtvenda"_s},
    {u"DIRETORIOIMAGENS"_s, u"Diretorioimagens"_s},
    {u"USUARIO"_s, u"Usuario"_s, TTipoColuna::Texto, true},
    {u"QUANTIDADEMINIMAESTOQUE"_s, u"Quantidademinimaestoque"_s, TTipoColuna::Inteiro, true},
    {u"DIMENSAOUM"_s, u"Dimensaoum"_s, TTipoColuna::Texto, true},
    {u"DIMENSAODOIS"_s, u"Dimensaodois"_s, TTipoColuna::Texto, true},
    {u"VENDEPRODUTOSEMESTOQUEPROMOCAO"_s, u"Vendeprodutosemestoquepromocao"_s, TTipoColuna::Inteiro,
     true},
    {u"TIPOINTEGRACAO"_s, u"Tipointegracao"_s, TTipoColuna::Inteiro, true},
    {u"VERIFICASKU"_s, u"Verificasku"_s, TTipoColuna::Texto, true},
    {u"CAMPOSKU"_s, u"Camposku"_s, TTipoColuna::Texto, true},
    {u"ENVIADOWS"_s, u"Enviadows"_s, TTipoColuna::Inteiro, true},
    {u"CODCARTEIRA"_s, u"Codcarteira"_s, TTipoColuna::Texto, true},
    {u"CONTACAIXA"_s, u"ContaCaixa"_s, TTipoColuna::Texto, true},
};

TCondicao daFilialParaecom(const QString &pCodEmpresa)
{
    return TCondicao(u"PARAECOM.CODEMPRESAECOM = :PCODEMPRESAECOM"_s)
        .Valor(u"PCODEMPRESAECOM"_s, pCodEmpresa);
}

} // namespace

TParaecomDAO::TParaecomDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PARAECOM"_s, g_colunasParaecom, {u"CODEMPRESAECOM"_s},
                   u"TParaecomDAO"_s)
{}

std::optional<TColParaecom> TParaecomDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TParaecom> TParaecomDAO::Retorna(const QString &pCodEmpresa) const
{
    return primeiro(daFilialParaecom(pCodEmpresa));
}

bool TParaecomDAO::Insere(const TParaecom &pParaecom) const
{
    return insere(pParaecom);
}

bool TParaecomDAO::Update(const TParaecom &pParaecom) const
{
    return atualiza(pParaecom);
}

bool TParaecomDAO::Deleta(const QString &pCodEmpresa) const
{
    return deleta(daFilialParaecom(pCodEmpresa));
}

bool TParaecomDAO::InsereColecao(const TColParaecom &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParaecom &p) { return Insere(p); });
}

bool TParaecomDAO::UpdateColecao(const TColParaecom &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParaecom &p) { return Update(p); });
}
