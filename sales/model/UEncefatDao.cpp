#include "sales/model/UEncefatDao.h"

using namespace Qt::StringLiterals;

namespace {

// Dates left empty are written as 30/12/1899, as the registers of the cash desk expect.
const TColunasDao g_colunasEncefat = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"DT_MOVIMENTO"_s, u"Dt_movimento"_s, TTipoColuna::Data},
    {u"CODVENDEDOR"_s, u"Codvendedor"_s},
    {u"VLRDESCONTO"_s, u"Vlrdesconto"_s, TTipoColuna::Real},
    {u"VLRACRESCIMO"_s, u"Vlracrescimo"_s, TTipoColuna::Real},
    {u"VLRCHEQUE"_s, u"Vlrcheque"_s, TTipoColuna::Real},
    {u"VLRCHPREDATADO"_s, u"Vlrchpredatado"_s, TTipoColuna::Real},
    {u"VLRCONVENIO"_s, u"Vlrconvenio"_s, TTipoColuna::Real},
    {u"VLRDINHEIRO"_s, u"Vlrdinheiro"_s, TTipoColuna::Real},
    {u"VLRTROCO"_s, u"Vlrtroco"_s, TTipoColuna::Real},
    {u"VLRRECEBER"_s, u"Vlrreceber"_s, TTipoColuna::Real},
    {u"VLRCARTAO"_s, u"Vlrcartao"_s, TTipoColuna::Real},
    {u"OBSERVACAO"_s, u"Observacao"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"CONVENIO"_s, u"Convenio"_s},
    {u"NUMCARTAO"_s, u"Numcartao"_s},
    {u"CARDADMIN"_s, u"Cardadmin"_s},
    {u"NUMTRANSTEF"_s, u"Numtranstef"_s},
    {u"HORATRANSTEF"_s, u"Horatranstef"_s},
    {u"DATATRANSTEF"_s, u"Datatranstef"_s, TTipoColuna::Data},
    {u"FINALIZACAO"_s, u"Finalizacao"_s},
    {u"MATRICULA"_s, u"Matricula"_s},
    {u"CONVENIADO"_s, u"Conveniado"_s},
    {u"VLRFINANC"_s, u"Vlrfinanc"_s, TTipoColuna::Real},
    {u"VLRFINLIQ"_s, u"Vlrfinliq"_s, TTipoColuna::Real},
    {u"CONTROLE"_s, u"Controle"_s},
    {u"TURNO"_s, u"Turno"_s},
    {u"VLRCHTROCO"_s, u"Vlrchtroco"_s, TTipoColuna::Real},
    {u"VLRCTF"_s, u"Vlrctf"_s, TTipoColuna::Real},
    {u"VLRBANCO"_s, u"Vlrbanco"_s, TTipoColuna::Real},
    {u"CONTACX"_s, u"Contacx"_s},
    {u"VLRTICKET"_s, u"Vlrticket"_s, TTipoColuna::Real},
    {u"CODIGOOPERADOR"_s, u"CodigoOperador"_s},
    {u"TROCA"_s, u"Troca"_s, TTipoColuna::Inteiro},
    {u"VERSAO"_s, u"Versao"_s},
    {u"VLRCARTAFRETE"_s, u"VlrCartaFrete"_s, TTipoColuna::Real},
};

TCondicao porChave(const QString &pCodempresa, const QString &pTipopedido,
                   const QString &pCodpedido)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                     "AND CODPEDIDO = :CODPEDIDO"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipopedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido);
}

} // namespace

TEncefatDao::TEncefatDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"ENCEFAT"_s, g_colunasEncefat,
                   {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s}, u"TEncefatDao"_s)
{}

std::optional<TColEncefat> TEncefatDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TEncefat> TEncefatDao::FRetorna(const QString &pCodempresa,
                                              const QString &pTipopedido,
                                              const QString &pCodpedido) const
{
    return primeiro(porChave(pCodempresa, pTipopedido, pCodpedido));
}

bool TEncefatDao::FInsere(const TEncefat &pEncefat) const
{
    insere(pEncefat);
    return true;
}

bool TEncefatDao::FUpdate(const TEncefat &pEncefat) const
{
    atualiza(pEncefat);
    return true;
}

bool TEncefatDao::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                          const QString &pCodpedido) const
{
    deleta(porChave(pCodempresa, pTipopedido, pCodpedido));
    return true;
}

bool TEncefatDao::FInsereColecao(const TColEncefat &pEncefat) const
{
    return ParaCadaElemento(pEncefat, [this](const TEncefat &e) { return FInsere(e); });
}

bool TEncefatDao::FUpdateColecao(const TColEncefat &pEncefat) const
{
    return ParaCadaElemento(pEncefat, [this](const TEncefat &e) { return FUpdate(e); });
}
