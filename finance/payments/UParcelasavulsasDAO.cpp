#include "finance/payments/UParcelasavulsasDAO.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParcelasavulsas = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMPARCELA"_s, u"Numparcela"_s, TTipoColuna::Inteiro},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"TIPOAGENTE"_s, u"Tipoagente"_s, TTipoColuna::Inteiro},
    {u"CODAGENTE"_s, u"Codagente"_s},
    {u"DOCTOORIGEM"_s, u"Doctoorigem"_s},
    {u"TIPODOCTOORIGEM"_s, u"Tipodoctoorigem"_s},
    {u"COMPDOCTOORIGEM"_s, u"Compdoctoorigem"_s},
    {u"DT_VENCIMENTO"_s, u"Dt_vencimento"_s, TTipoColuna::Data},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
};

const QString g_classeParcelasavulsas = u"TParcelasavulsasDAO"_s;

TCondicao porChaveParcelasavulsas(const QString &pCodempresa, int pNumparcela,
                                  const QString &pTipodocto, const QString &pCoddocto,
                                  int pTipoagente, const QString &pCodagente,
                                  const QString &pDoctoorigem, const QString &pTipodoctoorigem,
                                  const QString &pCompdoctoorigem)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMPARCELA = :NUMPARCELA AND "
                     "TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO AND "
                     "TIPOAGENTE = :TIPOAGENTE AND CODAGENTE = :CODAGENTE AND "
                     "DOCTOORIGEM = :DOCTOORIGEM AND TIPODOCTOORIGEM = :TIPODOCTOORIGEM AND "
                     "COMPDOCTOORIGEM = :COMPDOCTOORIGEM"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMPARCELA"_s, pNumparcela)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODDOCTO"_s, pCoddocto)
        .Valor(u"TIPOAGENTE"_s, pTipoagente)
        .Valor(u"CODAGENTE"_s, pCodagente)
        .Valor(u"DOCTOORIGEM"_s, pDoctoorigem)
        .Valor(u"TIPODOCTOORIGEM"_s, pTipodoctoorigem)
        .Valor(u"COMPDOCTOORIGEM"_s, pCompdoctoorigem);
}

} // namespace

TParcelasavulsasDAO::TParcelasavulsasDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PARCELASAVULSAS"_s, g_colunasParcelasavulsas,
                   {u"CODEMPRESA"_s, u"NUMPARCELA"_s, u"TIPODOCTO"_s, u"CODDOCTO"_s,
                    u"TIPOAGENTE"_s, u"CODAGENTE"_s, u"DOCTOORIGEM"_s, u"TIPODOCTOORIGEM"_s,
                    u"COMPDOCTOORIGEM"_s},
                   g_classeParcelasavulsas)
{}

std::optional<TColParcelasavulsas>
TParcelasavulsasDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TParcelasavulsas>
TParcelasavulsasDAO::Retorna(const QString &pCodempresa, int pNumparcela, const QString &pTipodocto,
                             const QString &pCoddocto, int pTipoagente, const QString &pCodagente,
                             const QString &pDoctoorigem, const QString &pTipodoctoorigem,
                             const QString &pCompdoctoorigem) const
{
    return primeiro(porChaveParcelasavulsas(pCodempresa, pNumparcela, pTipodocto, pCoddocto,
                                            pTipoagente, pCodagente, pDoctoorigem, pTipodoctoorigem,
                                            pCompdoctoorigem));
}

bool TParcelasavulsasDAO::Insere(const TParcelasavulsas &pParcelasavulsas) const
{
    insere(pParcelasavulsas);
    return true;
}

bool TParcelasavulsasDAO::InsereColecao(const TColParcelasavulsas &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParcelasavulsas &p) { return Insere(p); });
}

bool TParcelasavulsasDAO::Update(const TParcelasavulsas &pParcelasavulsas) const
{
    atualiza(pParcelasavulsas);
    return true;
}

bool TParcelasavulsasDAO::UpdateColecao(const TColParcelasavulsas &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParcelasavulsas &p) { return Update(p); });
}

bool TParcelasavulsasDAO::Deleta(const QString &pCodempresa, int pNumparcela,
                                 const QString &pTipodocto, const QString &pCoddocto,
                                 int pTipoagente, const QString &pCodagente,
                                 const QString &pDoctoorigem, const QString &pTipodoctoorigem,
                                 const QString &pCompdoctoorigem) const
{
    deleta(porChaveParcelasavulsas(pCodempresa, pNumparcela, pTipodocto, pCoddocto, pTipoagente,
                                   pCodagente, pDoctoorigem, pTipodoctoorigem, pCompdoctoorigem));
    return true;
}

bool TParcelasavulsasDAO::DeletaColecao(const TCondicao &pCondicao) const
{
    if (pCondicao.Vazia())
        throw erroDao(TOperacaoDao::Exclusao, g_classeParcelasavulsas,
                      EBase(u"Nenhuma condição informada: as parcelas avulsas de todos os "
                            "documentos seriam apagadas."_s));
    deleta(pCondicao);
    return true;
}

TParcelasavulsasController &TParcelasavulsasController::get()
{
    static TParcelasavulsasController controlador;
    return controlador;
}

std::optional<TColParcelasavulsas>
TParcelasavulsasController::retornaListaParcelasAvulsas(const TCondicao &pCondicao)
{
    return TParcelasavulsasDAO(TConexao::get().getConn()).RetornaColecao(pCondicao);
}

bool TParcelasavulsasController::insereListaParcelasAvulsas(const TColParcelasavulsas &pColParcelas)
{
    try {
        return TParcelasavulsasDAO(TConexao::get().getConn()).InsereColecao(pColParcelas);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao gravar parcelas avulsas.\r"_s + mensagemDe(e), e);
    }
}

bool TParcelasavulsasController::deletaListaParcelasAvulsas(const TCondicao &pCondicao)
{
    try {
        return TParcelasavulsasDAO(TConexao::get().getConn()).DeletaColecao(pCondicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao excluir parcelas avulsas.\r"_s + mensagemDe(e), e);
    }
}
