#include "parameters/company/UParamspedDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/TLogArquivoBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParamsped = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"MODELOARQ"_s, u"Modeloarq"_s},
    {u"GRAVABASE"_s, u"Gravabase"_s},
    {u"PRODSEMMOV"_s, u"Prodsemmov"_s},
    {u"INCECF"_s, u"Incecf"_s},
    {u"ITEMPORT"_s, u"Itemport"_s},
    {u"DESCPISCOFINS"_s, u"Descpiscofins"_s},
    {u"ENVBASEICMRET"_s, u"Envbaseicmret"_s},
    {u"VERIFICATIPOCLI"_s, u"Verificatipocli"_s},
    {u"ENVDADOSTRANSP"_s, u"Envdadostransp"_s},
    {u"ENVLIVFISC"_s, u"Envlivfisc"_s},
    {u"GERAC050"_s, u"Gerac050"_s},
    {u"REGINVENTARIO"_s, u"Reginventario"_s},
    {u"GERAREGE020"_s, u"Gerarege020"_s},
    {u"GERAPISCOFINSENTRADA"_s, u"Gerapiscofinsentrada"_s},
    {u"REDUCAOZ"_s, u"Reducaoz"_s},
    {u"PERCCSLL"_s, u"Perccsll"_s, TTipoColuna::Real},
    {u"PERCIRRF"_s, u"Percirrf"_s, TTipoColuna::Real},
    {u"PERCCOFINS"_s, u"Perccofins"_s, TTipoColuna::Real},
    {u"PERCPIS"_s, u"Percpis"_s, TTipoColuna::Real},
    {u"PERCCOFINSENT"_s, u"Perccofinsent"_s, TTipoColuna::Real},
    {u"PERCPISENT"_s, u"Percpisent"_s, TTipoColuna::Real},
    {u"DATAINVENTARIO"_s, u"Datainventario"_s},
    {u"BASEPISCOFINSITENSCOMALIQUOTA"_s, u"Basepiscofinsitenscomaliquota"_s},
    {u"CAMINHO"_s, u"Caminho"_s},
    {u"ARREDONDARECF"_s, u"Arredondarecf"_s},
    {u"PERIODOAPURACAOIPI"_s, u"Periodoapuracaoipi"_s, TTipoColuna::Inteiro},
    {u"USUARIOCONTRIBUINTEIPI"_s, u"Usuariocontribuinteipi"_s},
    {u"PERFILARQUIVOFISCAL"_s, u"Perfilarquivofiscal"_s},
    {u"CTACTBINVENTARIO"_s, u"Ctactbinventario"_s},
    {u"PADRAOHISTAB"_s, u"Padraohistab"_s},
    {u"PADRAOHISTENC"_s, u"Padraohistenc"_s},
    {u"IDNTFORMAESCCONT"_s, u"Idntformaesccont"_s},
    {u"NUMORD"_s, u"Numord"_s},
    {u"DATAINICONST"_s, u"Datainiconst"_s, TTipoColuna::Data},
    {u"APURACAOLUCROPRES"_s, u"Apuracaolucropres"_s},
    {u"GRUPOLUBRIFICANTES"_s, u"Grupolubrificantes"_s},
    {u"CRITERIOAPURACAOLPRESUMIDO"_s, u"Criterioapuracaolpresumido"_s, TTipoColuna::Inteiro},
    {u"REGIMECONTABIL"_s, u"Regimecontabil"_s},
    {u"ZERASTENTRADA"_s, u"Zerastentrada"_s},
    {u"SPEDDETALHAMENTODEGRADE"_s, u"Speddetalhamentodegrade"_s},
    {u"CODAJUSTECRED"_s, u"Codajustecred"_s},
    {u"CODAJUSTEDEBT"_s, u"Codajustedebt"_s},
    {u"REGISTROAJUSTE"_s, u"Registroajuste"_s},
    {u"CODIGOANTECIPACAOARROZ"_s, u"Codigoantecipacaoarroz"_s},
    {u"CODAJUSTAPROPCREDATIVOPERM"_s, u"Codajustapropcredativoperm"_s},
    {u"CODAPURREST"_s, u"Codapurrest"_s},
    {u"CODAPURRECCREDOR"_s, u"Codapurreccredor"_s},
    {u"CODAPURREC"_s, u"Codapurrec"_s},
    {u"CODAPURDEBITO"_s, u"Codapurdebito"_s},
    {u"CODAPURCREDITO"_s, u"Codapurcredito"_s},
    {u"CODAJUSTESTFORADANOTA"_s, u"Codajustestforadanota"_s},
    {u"CODAJUSTEINFORMATIVO"_s, u"Codajusteinformativo"_s},
    {u"CODAJUSTEDIFALIQAPURAR"_s, u"Codajustedifaliqapurar"_s},
    {u"CODAJUSTEDIFALIQESPONTANEO"_s, u"Codajustedifaliqespontaneo"_s},
    {u"CODAJT_ESTCRED_NFVLRDIF"_s, u"Codajt_estcred_nfvlrdif"_s},
    {u"CODAJT_ESTCRED_NFVLRSALDO"_s, u"Codajt_estcred_nfvlrsaldo"_s},
    {u"CONTACTBRECEITA"_s, u"Contactbreceita"_s},
    {u"CONTACTBDESPESA"_s, u"Contactbdespesa"_s},
    {u"CODAJUSTEECOMMERCE_C197"_s, u"Codajusteecommerce_C197"_s},
    {u"CODAJUSTEECOMMERCE_E111"_s, u"Codajusteecommerce_E111"_s},
    {u"CODAJUSTEECOMMERCE_1921"_s, u"Codajusteecommerce_1921"_s},
    {u"ALIQICMSPRODUTONACIONAL"_s, u"Aliqicmsprodutonacional"_s, TTipoColuna::Real},
    {u"ALIQICMSPRODUTOIMPORTADO"_s, u"Aliqicmsprodutoimportado"_s, TTipoColuna::Real},
    {u"ALIQICMSVENDAINTERESTADUAL"_s, u"Aliqicmsvendainterestadual"_s, TTipoColuna::Real},
    {u"DISPENSAENTREGAECD"_s, u"DispensaEntregaECD"_s, TTipoColuna::Inteiro},
    {u"GERARC420PELASREDUCOES"_s, u"Gerarc420pelasreducoes"_s, TTipoColuna::Inteiro},
    {u"USAIDENTIFICADORCONTACONTABIL"_s, u"Usaitentificadorcontacontabil"_s, TTipoColuna::Inteiro},
    {u"TIPOCONTRIBUINTESUBSTITUIDO"_s, u"Tipocontribuintesubstituido"_s, TTipoColuna::Inteiro},
    {u"PERIODOESTOQUECREDITOICMSST"_s, u"Periodoestoquecreditoicmsst"_s},
    {u"GERARBLOCOK"_s, u"GerarblocoK"_s, TTipoColuna::Inteiro},
    {u"GERARREGISTRO0210"_s, u"Gerarregistro0210"_s, TTipoColuna::Inteiro},
    {u"DATAALERTABLOCOK"_s, u"DataalertablocoK"_s, TTipoColuna::DataHora},
    {u"GERARSOGRUPOK200_K280"_s, u"GerarsogrupoK200_K280"_s, TTipoColuna::Inteiro},
    {u"CODAJUSTEBENEFICIOSEMST"_s, u"CodAjusteBeneficioSemST"_s},
    {u"CODAJUSTEBENEFICIOCOMST"_s, u"CodAjusteBeneficioComST"_s},
    {u"GERAPISCOFINSC100C170"_s, u"GeraPISCofinsC100C170"_s, TTipoColuna::Inteiro},
    {u"ALIQUOTAPADRAOPIS"_s, u"AliquotaPadraoPis"_s, TTipoColuna::Real},
    {u"ALIQUOTAPADRAOCOFINS"_s, u"AliquotaPadraoCofins"_s, TTipoColuna::Real},
    {u"UTILIZARCODPRODREG1400"_s, u"UtilizarCodProdReg1400"_s, TTipoColuna::Inteiro},
    {u"GERADECRETO54308RS"_s, u"GeraDecreto54308RS"_s, TTipoColuna::Inteiro},
    {u"GERARMODELOSIMPLIFICADO"_s, u"GerarModeloSimplificado"_s, TTipoColuna::Inteiro, true},
    {u"GERAR_REG_C100_C190_NFSUBST"_s, u"Gerar_Reg_C100_C190_Nfsubst"_s, TTipoColuna::Inteiro,
     true},
    {u"GERARINFORMACOESPEDIDOS"_s, u"GerarInformacoesPedidos"_s, TTipoColuna::Inteiro, true},
    {u"REG1601FORMAPREENCHIMENTO"_s, u"Reg1601FormaPreenchimento"_s, TTipoColuna::Inteiro},
};

/// Runs a statement of one branch and answers whether it changed a row; failures pass unchanged.
bool executaDaFilial(TFbConexao &pConexao, const QString &pSql, const QString &pCodempresa,
                     const QString &pOutro = QString(), int pValor = 0)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    if (!pOutro.isEmpty())
        qry.ParamByName(pOutro).AsInteger(pValor);
    qry.ExecSql();
    return qry.RowsAffected() > 0;
}

} // namespace

TParamspedDao::TParamspedDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PARAMSPED"_s, g_colunasParamsped, {u"CODEMPRESA"_s},
                   u"TParamspedDao"_s)
{}

std::optional<TColParamsped> TParamspedDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TParamsped> TParamspedDao::FRetorna(const QString &pCodEmpresa) const
{
    if (pCodEmpresa.trimmed().isEmpty())
        return primeiro(TCondicao());
    return primeiro(TCondicao(u"CodEmpresa = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pCodEmpresa));
}

bool TParamspedDao::FInsere(const TParamsped &pParamsped) const
{
    return insere(pParamsped);
}

bool TParamspedDao::FUpdate(const TParamsped &pParamsped) const
{
    return atualiza(pParamsped);
}

bool TParamspedDao::FDeleta() const
{
    return deleta(TCondicao(u"1=1"_s));
}

bool TParamspedDao::FInsereColecao(const TColParamsped &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParamsped &p) { return FInsere(p); });
}

bool TParamspedDao::FUpdateColecao(const TColParamsped &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParamsped &p) { return FUpdate(p); });
}

bool TParamspedDao::UpdateOuInsereManutContaCtb(const QString &pCodempresa,
                                                const QString &pCtaReceita,
                                                const QString &pCtaDespesa,
                                                const TColFiliais &pColFiliais) const
{
    try {
        TEscopoTransacao transacao(vConexao);
        QStringList filiais = {pCodempresa};
        for (const TFiliais &filial : pColFiliais)
            filiais << filial.Codempresa;
        for (const QString &filial : filiais) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(
                u" Update Or Insert Into Paramsped(Codempresa, Contactbreceita, Contactbdespesa)"
                "  Values(:Codempresa, :Ctareceita, :Ctadespesa)"
                "  Matching(Codempresa) "_s);
            qry.ParamByName(u"Codempresa"_s).AsString(filial);
            qry.ParamByName(u"Ctareceita"_s).AsString(pCtaReceita);
            qry.ParamByName(u"Ctadespesa"_s).AsString(pCtaDespesa);
            qry.ExecSql();
        }
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Houve um erro ao atualizar a tabela PARAMSPED."_s + u'\r'
                                 + mensagemDe(e) + u'\r' + NomeClasse(typeid(e)),
                             e);
    }
}

bool TParamspedDao::RetornaContasContabeisSPED(QString &pCtaReceita, QString &pCtaDespesa,
                                               const QString &pCodempresa) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u" Select Paramsped.Contactbreceita, Paramsped.Contactbdespesa"
                "    From Paramsped Where Paramsped.Codempresa = :CodEmpresa   "_s);
        qry.ParamByName(u"CodEmpresa"_s).AsString(pCodempresa);
        qry.Open();
        if (qry.Eof())
            return false;
        pCtaReceita = qry.FieldByName(u"CONTACTBRECEITA"_s).AsString();
        pCtaDespesa = qry.FieldByName(u"CONTACTBDESPESA"_s).AsString();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"..."_s + u'\r' + mensagemDe(e) + u'\r' + NomeClasse(typeid(e)), e);
    }
}

bool TParamspedDao::RetornaDispensaEntregaECD(const QString &pCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PARAMSPED.DISPENSAENTREGAECD FROM PARAMSPED"
            " WHERE PARAMSPED.CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    return !qry.Eof() && qry.Fields(0).AsInteger() == 1;
}

bool TParamspedDao::UpdateDispensaEntregaECD(const QString &pCodempresa, int pOpcao) const
{
    return executaDaFilial(
        vConexao,
        u"UPDATE PARAMSPED SET PARAMSPED.DISPENSAENTREGAECD = :DISPENSAENTREGAECD"
        " WHERE PARAMSPED.CODEMPRESA = :CODEMPRESA"_s,
        pCodempresa, u"DISPENSAENTREGAECD"_s, pOpcao);
}

bool TParamspedDao::VerificaDuplicidadeParamSped(const QString &pFilial) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PARAMSPED.CODEMPRESA, COUNT(*) FROM PARAMSPED"
            " WHERE PARAMSPED.CODEMPRESA = :PCODEMPRESA"
            " GROUP BY PARAMSPED.CODEMPRESA HAVING COUNT(*) > 1"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pFilial);
    qry.Open();
    return !qry.Eof();
}

bool TParamspedDao::UpdateAtualizarCodProdReg1400(const QString &pCodempresa, int pOpcao) const
{
    return executaDaFilial(
        vConexao,
        u"UPDATE PARAMSPED SET PARAMSPED.UTILIZARCODPRODREG1400 = :UTILIZARCODPRODREG1400"
        " WHERE PARAMSPED.CODEMPRESA = :CODEMPRESA"_s,
        pCodempresa, u"UTILIZARCODPRODREG1400"_s, pOpcao);
}

bool TParamspedDao::UpdateZerarAliquotas(const QString &pCodempresa) const
{
    try {
        return executaDaFilial(vConexao,
                               u"UPDATE PARAMSPED pr SET pr.ALIQICMSPRODUTONACIONAL = 0,"
                               " pr.ALIQICMSPRODUTOIMPORTADO = 0, pr.ALIQICMSVENDAINTERESTADUAL = 0"
                               " WHERE pr.CodEmpresa = :CODEMPRESA"_s,
                               pCodempresa);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao alterar dados de alíquotas."_s + mensagemDe(e), e);
    }
}
