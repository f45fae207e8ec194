#include "parameters/company/UParacxaDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParacxa = {
    {u"CONTAESTCP"_s, u"Contaestcp"_s},
    {u"CONTAESTVD"_s, u"Contaestvd"_s},
    {u"CONTAESTCR"_s, u"Contaestcr"_s},
    {u"PERLANCAUT"_s, u"Perlancaut"_s},
    {u"PEDIREMPLANCCAIXA"_s, u"Pediremplanccaixa"_s},
    {u"MOSTRASALDOLANC"_s, u"Mostrasaldolanc"_s},
    {u"INFCENTROCUSTO"_s, u"Infcentrocusto"_s},
    {u"CONTACOMPRAUSADO"_s, u"Contacomprausado"_s},
    {u"CONTAESTORNOUSADO"_s, u"Contaestornousado"_s},
    {u"GRAVAESTOQUECAIXA"_s, u"Gravaestoquecaixa"_s},
    {u"INTEGRACONTABIL"_s, u"Integracontabil"_s, TTipoColuna::Inteiro},
    {u"CONTACXDEV"_s, u"Contacxdev"_s},
    {u"CONTACXINI"_s, u"Contacxini"_s},
    {u"CONTASALDOCX"_s, u"Contasaldocx"_s},
    {u"CONTACXEXCESSO"_s, u"Contacxexcesso"_s},
    {u"CONTACXFALTA"_s, u"Contacxfalta"_s},
    {u"VALORTOLERANCIA"_s, u"Valortolerancia"_s, TTipoColuna::Real},
    {u"VALORTOLERANCIAECF"_s, u"Valortoleranciaecf"_s, TTipoColuna::Real},
    {u"USACXARECEBIMENTO"_s, u"Usacxarecebimento"_s},
    {u"TPDOCTOFORARELFECHACXA"_s, u"Tpdoctoforarelfechacxa"_s},
    {u"CONTADIFERENCACX"_s, u"Contadiferencacx"_s},
    {u"CONTACXCREDITO"_s, u"Contacxcredito"_s},
    {u"VISUALIZAIMPCXAREC"_s, u"Visualizaimpcxarec"_s},
    {u"TPDOCTODESPDIVERSAS"_s, u"Tpdoctodespdiversas"_s},
    {u"BAIXAESTCM"_s, u"Baixaestcm"_s},
    {u"IMPTELEVENDAS"_s, u"Imptelevendas"_s},
    {u"SOLICITASENHAALTEXCLANC"_s, u"Solicitasenhaaltexclanc"_s},
    {u"DIASANTERIORES"_s, u"Diasanteriores"_s, TTipoColuna::Inteiro},
    {u"DIASPOSTERIORES"_s, u"Diasposteriores"_s, TTipoColuna::Inteiro},
    {u"ALTERACONTACXARECSIMPLES"_s, u"Alteracontacxarecsimples"_s},
    {u"BLOQUEIACLIENTETROCATURNO"_s, u"Bloqueiaclientetrocaturno"_s},
    {u"CONTAINCLUIABERTURA"_s, u"Containcluiabertura"_s},
    {u"CONTAEXCLUIABERTURA"_s, u"Contaexcluiabertura"_s},
    {u"CONTAINCLUISANGRIA"_s, u"Containcluisangria"_s},
    {u"CONTAEXCLUISANGRIA"_s, u"Contaexcluisangria"_s},
    {u"PERMITEREABRIRCAIXA"_s, u"Permitereabrircaixa"_s},
    {u"ALTERAEXCLUILANCINTEGRADO"_s, u"Alteraexcluilancintegrado"_s},
    {u"CONTAINCLUIBAIXACREDITO"_s, u"Containcluibaixacredito"_s},
    {u"CONTAEXCLUIBAIXACREDITO"_s, u"Contaexcluibaixacredito"_s},
    {u"ABERTCXA_TURNO"_s, u"Abertcxa_turno"_s, TTipoColuna::Inteiro},
    {u"RECEBEDIASANTERIORES"_s, u"Recebediasanteriores"_s, TTipoColuna::Inteiro},
    {u"ALTERAPRAZOCXA"_s, u"Alteraprazocxa"_s},
    {u"SOLSENHAFECHACXAFIN"_s, u"Solsenhafechacxafin"_s},
    {u"CTACXACHVISTA"_s, u"Ctacxachvista"_s},
    {u"CTACXACHPRAZO"_s, u"Ctacxachprazo"_s},
    {u"TIPOFECHAMENTO"_s, u"Tipofechamento"_s},
    {u"GERARLANCCTBTRANSFERENCIA"_s, u"Gerarlancctbtransferencia"_s},
    {u"NAOGERARECEBERPARAOPERADOR"_s, u"NaoGeraReceberParaOperador"_s, TTipoColuna::Inteiro},
    {u"GERACREDITOOPERADOR"_s, u"GeraCreditoOperador"_s, TTipoColuna::Inteiro},
    {u"DATAMOVIMENTOFECHCAIXAOP"_s, u"DataMovimentoFechCaixaOp"_s, TTipoColuna::Inteiro},
    {u"IMPRESSAOFECHACXAFINANCEIRO"_s, u"ImpressaoFechaCxaFinanceiro"_s, TTipoColuna::Inteiro},
    {u"OCULTARVALORESCXASANGRIA"_s, u"OcultarValoresCxaSangria"_s, TTipoColuna::Inteiro},
};

} // namespace

TParacxaDao::TParacxaDao(TFbConexao &pConexao)
    : TDaoLinhaUnicaSemF(pConexao, u"PARACXA"_s, g_colunasParacxa, u"TParacxaDao"_s)
{}

bool TParacxaDao::UpdateAtualizaCampos(const TParacxa &pParacxa) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE PARACXA SET CONTAINCLUIABERTURA = :CONTAINCLUIABERTURA, "
        "CONTAEXCLUIABERTURA = :CONTAEXCLUIABERTURA"_s,
        [&](TQueryBdeDbExpress &pQry) {
            ColunasDao::Liga(pQry, TObjetoConst(pParacxa), g_colunasParacxa);
        },
        TOperacaoDao::Atualizacao, u"TParacxaDao"_s);
}

int TParacxaDao::RetornaTipoImp() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT IMPRESSAOFECHACXAFINANCEIRO FROM PARACXA"_s);
    qry.Open();
    return qry.Eof() ? 0 : qry.Fields(0).AsInteger();
}
