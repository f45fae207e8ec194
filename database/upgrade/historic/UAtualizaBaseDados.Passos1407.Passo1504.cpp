// The step 15.04: module access, credit releases, requests to industry, sellers' goals, the
// conference of purchase orders, bonus points and the new key of serial numbers.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
/// The summary query page of the national NF-e portal, the default of the query path.
QString caminhoConsultaNFe()
{
    const QString endereco = qEnvironmentVariable("TARNOVELISK_CONSULTA_RESUMO_NFE");
    return endereco.isEmpty()
               ? u"http://www.nfe.fazenda.gov.br/portal/consultaResumo.aspx?tipoConteudo=d09fwabTnLk="_s
               : endereco;
}
} // namespace

void TAtualizaBaseDados::PATUALIZAFECHACXAC()
{
    fbExcluiConstraint(u"FK_FECHACXAI_FECHACXAC"_s, u"FECHACXAI"_s);
    campos(*this, {{u"FECHACXAC", u"CODTURNO", u"VARCHAR2", u"00", true},
                   {u"FECHACXAI", u"CODTURNO", u"VARCHAR2", u"00", true}});
    // The closing header takes no default: each closing states its shift.
    try {
        if (!lista(*this,
                   u"SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FECHACXAC' AND "
                   u"RDB$FIELD_NAME = 'CODTURNO' AND RDB$DEFAULT_SOURCE IS NOT NULL"_s)
                 .isEmpty())
            ExecutaSQL(u"ALTER TABLE FECHACXAC ALTER CODTURNO DROP DEFAULT"_s,
                       u"PATUALIZAFECHACXAC"_s, false);
    } catch (const std::exception &e) {
        RegistraErro(u"PATUALIZAFECHACXAC"_s, u"Exceção: "_s + mensagemDe(e));
    }
    PGaranteChavePrimaria(u"FECHACXAC"_s, u"PK_FECHACXAC"_s, u"CODEMPRESA,DATAMOVIMENTO,USUARIO,CODTURNO"_s);
    PGaranteChavePrimaria(u"FECHACXAI"_s, u"PK_FECHACXAI"_s, u"CODEMPRESA,DATAMOVIMENTO,USUARIO,CODFORMA,CODPRAZO,CODAGENTE,CODTURNO"_s);
}

void TAtualizaBaseDados::pAtualizaScript1504(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 15.04"_s, TFormaErro::Relatorio, [&] {
        fbAtualizaCampo(u"PARANFE"_s, u"CAMINHOCONSULTANFE"_s, u"VARCHAR250"_s, {},
                        caminhoConsultaNFe());
        campos(*this, {{u"CONTSER", u"SEQUENCIA", u"INTEIRO", u"0"}});
        PCriaTabelasSped();
        campos(*this, {{u"CADUSUA", u"TPVENDAAUTORIZADOSORC", u"BLOB50"}});
        AtualizaVarCoRel(u"Produto"_s, u"CODNBM"_s, u"FRLESTPR"_s, u"NBM"_s, 20, {}, false, {},
                         false);
        AtualizaVarCoRel(u"Produto"_s, u"CODIGONCM"_s, u"FRLESTPR"_s, u"NCM"_s, 20, {}, false, {},
                         false);
        campos(*this, {{u"ACESSOMODULO", u"USUARIO", u"VARCHAR10", u"", true},
                       {u"ACESSOMODULO", u"SISTEMAC", u"VARCHAR3", u"", true},
                       {u"ACESSOMODULO", u"TIPOACESSO", u"INTEIRO", u"0", true}});
        PGaranteChavePrimaria(u"ACESSOMODULO"_s, u"PK_ACESSOMODULO"_s, u"USUARIO,SISTEMAC"_s);
        campos(*this, {{u"NFSAIDC", u"VLRCREDPISCOFINS", u"NUMERICO"},
                       {u"PARACAD", u"IMPRIMEETIQUETAVOLUME", u"VARCHAR1"},
                       {u"PARACAD", u"RAVEETIQUETAVENDA", u"VARCHAR100"},
                       {u"PARACAD", u"RAVEETIQUETADEVTRANS", u"VARCHAR100"},
                       {u"PARAFAT", u"EXIBE_REF_PROD", u"CHAR1", u"N"},
                       {u"TRANSPNF", u"UFPLACA", u"VARCHAR2"}});
        camposSeExistir(*this, {{u"DOCAGRUPADOS", u"NUMDOCORIG", u"VARCHAR12"}});
        PATUALIZAFECHACXAC();
        campos(*this, {{u"PARANFE", u"IMPCSTCOMOCSOSNDANFE", u"VARCHAR1", u"N"}});
        PCriaTabelasSped();
        // The ADMIN password is not reset here: a built-in value would undo the one the
        // installation chose and be known to anyone who has the program.
        campos(*this, {{u"PARATLM", u"CODOPERPRONTAENTREDEV", u"VARCHAR3"},
                       {u"PARANF", u"TIPODOCTONFS", u"VARCHAR2"},
                       {u"ANALISE_LIBERACAO_CREDITO", u"NUM_LIBERACAO", u"INTEIRO", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"DATA", u"DATA", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"CODCLIENTE", u"CHAR8", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"USUARIO", u"VARCHAR10", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"VLR_LIM_ANTERIOR", u"NUMERICO", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"VLR_LIM_NOVO", u"NUMERICO", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"SITUACAO", u"CHAR1", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"OBSERVACAO", u"VARCHAR250", u"", true},
                       {u"ANALISE_LIBERACAO_CREDITO", u"HORA", u"VARCHAR8", u"", true}});
        PGaranteChavePrimaria(u"ANALISE_LIBERACAO_CREDITO"_s, u"PK_LIBERACAO"_s, u"NUM_LIBERACAO,CODEMPRESA"_s);
        campos(*this, {{u"SOL_PROD_IND_C", u"NUM_SOLICITACAO", u"INTEIRO", u"", true},
                       {u"SOL_PROD_IND_C", u"DATA", u"DATA", u"", true},
                       {u"SOL_PROD_IND_C", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"SOL_PROD_IND_C", u"CODVENDEDOR", u"VARCHAR4", u"", true},
                       {u"SOL_PROD_IND_C", u"OBSERVACAO", u"VARCHAR60", u"", true},
                       {u"SOL_PROD_IND_C", u"COD_CLIENTE", u"CHAR8", u"", true},
                       {u"SOL_PROD_IND_C", u"NOME_CLIENTE", u"VARCHAR60", u"", true},
                       {u"SOL_PROD_IND_C", u"TEL_CLIENTE", u"VARCHAR15", u"", true},
                       {u"SOL_PROD_IND_C", u"CEL_CLIENTE", u"VARCHAR20"},
                       {u"SOL_PROD_IND_C", u"EMAIL_CLIENTE", u"VARCHAR60"},
                       {u"SOL_PROD_IND_C", u"EMAIL_CONTATO", u"VARCHAR60"},
                       {u"SOL_PROD_IND_C", u"STATUS", u"CHAR1"},
                       {u"SOL_PROD_IND_C", u"EMAIL_ENVIADO", u"INTEIRO", u"", true}});
        PGaranteChavePrimaria(u"SOL_PROD_IND_C"_s, u"PK_SOL_PROD_INDC"_s, u"NUM_SOLICITACAO,CODEMPRESA"_s);
        campos(*this, {{u"SOL_PROD_IND_I", u"NUM_SOLICITACAO", u"INTEIRO", u"", true},
                       {u"SOL_PROD_IND_I", u"CODPROD", u"CHAR6", u"", true},
                       {u"SOL_PROD_IND_I", u"DESCRICAO", u"VARCHAR50", u"", true},
                       {u"SOL_PROD_IND_I", u"CODGRADE", u"VARCHAR4", u"", true},
                       {u"SOL_PROD_IND_I", u"QTDE_SOL", u"NUMERICO", u"", true},
                       {u"SOL_PROD_IND_I", u"PRECO_ATUAL", u"NUMERICO", u"", true},
                       {u"SOL_PROD_IND_I", u"ENVIAR_EMAIL", u"INTEIRO", u"", true}});
        PGaranteChavePrimaria(u"SOL_PROD_IND_I"_s, u"PK_SOL_PROD_INDI"_s, u"NUM_SOLICITACAO,CODPROD,CODGRADE"_s);
        campos(*this, {{u"PARANF", u"QUANTIDADETRANSP", u"VARCHAR1", u"N"},
                       {u"PARANFE", u"IMPCSTCOMOCSOSNDANFE", u"VARCHAR1", u"N"}});
        PAtualizaGenPDVPorEmpresa(u"PAtualizaGenPDVPorEmpresa1504"_s);
        AtualizaVarCoRel(u"PRODUTO"_s, u"AComprar"_s, u"FRLESTMI"_s, u"A Comprar"_s, 10,
                         u"###,##0.00"_s, false, {}, false);
        campos(*this, {{u"PARATLM", u"CLIENTE_BLOQUEADO_ORC", u"CHAR1", u"I"},
                       {u"NFENTRCMAT", u"SERIE", u"VARCHAR3", u"1"},
                       {u"PARANFE", u"CAMPOLIVRE1", u"VARCHAR40"},
                       {u"PARANFE", u"CAMPOLIVRE2", u"VARCHAR40"},
                       {u"PARACMP", u"USASISTEMACOTACAO", u"VARCHAR1", u"N"}});
        if (!FExistemTabelasTelefonia()) {
            campos(*this, {{u"METAVENDEDOR", u"CODIGOCOMISSAO", u"INTEIRO", u"", true},
                           {u"METAVENDEDOR", u"CODVENDEDOR", u"VARCHAR4", u"", true},
                           {u"METAVENDEDOR", u"DATAVALIDADE", u"DATA"},
                           {u"METAVENDEDOR", u"PADRAO", u"INTEIRO", u"0"},
                           {u"METACOMISSAO", u"CODIGOCOMISSAO", u"INTEIRO", u"", true},
                           {u"METACOMISSAO", u"CODVENDEDOR", u"VARCHAR4", u"", true},
                           {u"METACOMISSAO", u"CODMETA", u"INTEIRO", u"", true},
                           {u"METACOMISSAO", u"COMISSAO", u"NUMERICO", u"", true},
                           {u"META", u"CODMETA", u"INTEIRO", u"", true},
                           {u"META", u"VALORMAX", u"NUMERICO", u"", true}});
            PGaranteChavePrimaria(u"METAVENDEDOR"_s, u"PK_METAVENDEDOR"_s, u"CODIGOCOMISSAO,CODVENDEDOR"_s);
            PGaranteChavePrimaria(u"METACOMISSAO"_s, u"PK_METACOMISSAO"_s, u"CODIGOCOMISSAO,CODVENDEDOR,CODMETA"_s);
            PGaranteChavePrimaria(u"META"_s, u"PK_META"_s, u"CODMETA"_s);
        }
        campos(*this, {{u"CONFERENCIAOC", u"NUMEROOC", u"VARCHAR6", u"", true},
                       {u"CONFERENCIAOC", u"DT_EMISSAO", u"DATA"},
                       {u"CONFERENCIAOC", u"DT_ENTREGA", u"DATA"},
                       {u"CONFERENCIAOC", u"CODFORNEC", u"VARCHAR6"},
                       {u"CONFERENCIAOC", u"CODCOMPRADOR", u"VARCHAR3"},
                       {u"CONFERENCIAOC", u"CODSTATUSCONF", u"INTEIRO"},
                       {u"CONFERENCIAOC", u"DT_CONFERENCIA", u"DATA"},
                       {u"CONFERENCIAOC_ITENS", u"NUMEROOC", u"VARCHAR6", u"", true},
                       {u"CONFERENCIAOC_ITENS", u"CODPRODUTO", u"VARCHAR6", u"", true},
                       {u"CONFERENCIAOC_ITENS", u"CODGRADE", u"GRADE", u"", true},
                       {u"CONFERENCIAOC_ITENS", u"QUANTIDADE", u"INTEIRO"},
                       {u"STATUSCONFERENCIA", u"CODIGO", u"INTEIRO", u"", true},
                       {u"STATUSCONFERENCIA", u"DESCRICAO", u"VARCHAR20"}});
        for (const auto &[codigo, descricao] :
             {std::pair{1, u"Em Aberto"_s}, std::pair{2, u"Finalizado"_s}}) {
            if (VerificaExistencia(u"CODIGO"_s, u"STATUSCONFERENCIA"_s, 10,
                                   QString::number(codigo)))
                continue;
            try {
                TEscopoTransacao transacao(vConexao);
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"INSERT INTO STATUSCONFERENCIA (CODIGO, DESCRICAO) VALUES (:CODIGO, "
                        u":DESCRICAO)"_s);
                qry.ParamByName(u"CODIGO"_s).AsInteger(codigo);
                qry.ParamByName(u"DESCRICAO"_s).AsString(descricao);
                qry.ExecSql();
                transacao.Confirma();
            } catch (const std::exception &e) {
                if (!mensagemDe(e).contains(u"violation of PRIMARY"_s))
                    RegistraErro(u"pAtualizaScript1504/PInsereStatusConferenciaOC TAB: "
                                 u"STATUSCONFERENCIA"_s,
                                 u"Exceção: "_s + mensagemDe(e));
            }
        }
        campos(*this, {{u"PARACMP", u"CONFERENCIAOC", u"INTEIRO", u"0"},
                       {u"CADUSUA", u"APROVACONFERENCIAOC", u"INTEIRO", u"0"},
                       {u"PARATLM", u"VLRTOLPRODOC", u"NUMERICO"}});
        PGaranteChavePrimaria(u"CONFERENCIAOC"_s, u"PK_CONFERENCIAOC"_s, u"NUMEROOC"_s);
        PGaranteChavePrimaria(u"CONFERENCIAOC_ITENS"_s, u"PK_CONFERENCIAOC_ITENS"_s, u"NUMEROOC,CODPRODUTO,CODGRADE"_s);
        PGaranteChavePrimaria(u"STATUSCONFERENCIA"_s, u"PK_STATUSCONFERENCIA"_s, u"CODIGO"_s);
        // Serial numbers keyed by the movement that carried them.
        const QString chaveSerie = u"NUMSERIE,CODPROD,CODEMPRESA,TIPOMOV,DOCUMENTO,CODIGOAGENTE"_s;
        if (camposDaChavePrimaria(*this, u"CONTSER"_s) != camposDaLista(chaveSerie)) {
            fbExcluiConstraint(u"PK_CONTSER"_s, u"CONTSER"_s);
            campos(*this, {{u"CONTSER", u"NUMSERIE", u"CHAR20", u"", true},
                           {u"CONTSER", u"CODPROD", u"CHAR6", u"", true},
                           {u"CONTSER", u"CODEMPRESA", u"CHAR2", u"", true},
                           {u"CONTSER", u"TIPOMOV", u"CHAR2", u"", true},
                           {u"CONTSER", u"DOCUMENTO", u"CHAR10", u"", true},
                           {u"CONTSER", u"CODIGOAGENTE", u"VARCHAR10", u"", true}});
            PGaranteChavePrimaria(u"CONTSER"_s, u"PK_CONTSER"_s, chaveSerie);
        }
        campos(*this, {{u"PARANFE", u"IMPDAVDANFE", u"VARCHAR1", u"N"},
                       {u"NFENTRI", u"ACRESCIMOCUSTO", u"NUMERICO", u"0"},
                       {u"PARATLM", u"IMP_PADRAO_BOL_MANUAL", u"CHAR1", u"L", true},
                       {u"NFSAIDI", u"VLRIPINDEST", u"NUMERICO"},
                       {u"NFSAIDI", u"VLRICMSSTNDEST", u"NUMERICO"}});
        if (VerificaExistencia(u"FK_CABRECECEITA_STATUSRECEITA"_s, u"CAB_RECEITAOFTALMOLOGICA"_s,
                               4)) {
            try {
                fbExcluiConstraint(u"FK_CABRECECEITA_STATUSRECEITA"_s,
                                   u"CAB_RECEITAOFTALMOLOGICA"_s);
            } catch (const std::exception &e) {
                RegistraErro(u"PExcluirFKCabReceitaStatus"_s,
                             u"Erro ao excluir FK_CABRECECEITA_STATUSRECEITA : "_s + mensagemDe(e));
            }
        }
        for (int parcela = 7; parcela <= 12; ++parcela)
            fbAtualizaCampo(u"NFENTRCMAT"_s, u"VLRPARC%1"_s.arg(parcela, 2, 10, QLatin1Char('0')),
                            u"NUMERICO"_s, {}, u"0"_s);
        for (int parcela = 7; parcela <= 12; ++parcela)
            fbAtualizaCampo(u"NFENTRCMAT"_s, u"TIPODOCTO%1"_s.arg(parcela), u"VARCHAR2"_s, {}, {});
        for (int parcela = 7; parcela <= 12; ++parcela)
            fbAtualizaCampo(u"NFENTRCMAT"_s, u"VENCPARC%1"_s.arg(parcela, 2, 10, QLatin1Char('0')),
                            u"DATA"_s, {}, {});
        campos(*this, {{u"INUTILIZACAONFE", u"SERIE", u"VARCHAR2"},
                       {u"CDOPERC", u"TRANSFENTREFILIAIS", u"INTEIRO", u"0"}});
        const QStringList filiaisNFe =
            lista(*this, u"SELECT CODEMPRESA FROM PARANFE WHERE TIPOAMBIENTE IS NOT NULL"_s);
        if (!filiaisNFe.isEmpty()) {
            const QString contexto = u"pAtualizaScript1504/PAlterarTabulaNFEmp"_s;
            ExecutaSQL(u"UPDATE TABULANF SET SELECIONADO_IMPRESSO = 'S' WHERE UPPER(NOME) = "
                       u"'GERA NOTA UNICA'"_s,
                       contexto, false);
            for (const QString &filial : filiaisNFe)
                ExecutaSQL(u"UPDATE TABULANFEMP SET SELECIONADO_IMPRESSO = 'S' WHERE CODEMPRESA "
                           u"= :FILIAL AND UPPER(NOME) = 'GERA NOTA UNICA'"_s,
                           contexto, true, TCondicao().Valor(u"FILIAL"_s, filial));
        }
        campos(*this, {{u"PARATLM", u"TIPOPAGAMENTOBONUS", u"VARCHAR30", u"/01/"},
                       {u"PARATLM", u"TIPOPEDIDOBONUS", u"VARCHAR30", u"/51/"},
                       {u"PARATLM", u"ANOGERABONUS", u"VARCHAR4", u"2010"},
                       {u"PARATLM", u"ANOEXCLUIBONUS", u"VARCHAR4", u"2010"},
                       {u"PARATLM", u"QUANTPRODBONUS", u"NUMERICO", u"12"},
                       {u"PARATLM", u"MULTDIVBONUS", u"VARCHAR1", u"D"},
                       {u"PARATLM", u"FATORBONUS", u"NUMERICO", u"36"},
                       {u"PARATLM", u"MANTERCREDITOBONUS", u"VARCHAR1", u"N"},
                       {u"PARATLM", u"GRUPOSBONUS", u"BLOB50"},
                       {u"PARATLM", u"CLIENTEAV", u"VARCHAR1", u"N"}});
        fbAtualizaEstruturaIndex(u"MOVIBAN_I1"_s, u"MOVIBAN"_s, u"CODEMPRESA,NUMDOCORIG"_s);
        campos(*this, {{u"PROFISSIONAL", u"DT_CADASTRO", u"DATA"},
                       {u"PROFISSIONAL", u"ESTADOCIVIL", u"VARCHAR1"},
                       {u"PROFISSIONAL", u"QUANTFILHOS", u"VARCHAR2"},
                       {u"PROFISSIONAL", u"CODVENDEDOR", u"VARCHAR4"},
                       {u"PROFISSIONAL", u"CODEMPRESAVEND", u"VARCHAR2"},
                       {u"PROFISSIONAL", u"NUMERO", u"VARCHAR5"},
                       {u"PROFISSIONAL", u"COMPLEMENTO", u"VARCHAR60"},
                       {u"PARAPDV", u"VALORPTBONUS", u"NUMERICO"},
                       {u"PRODUTODETALHE", u"PONTOBONUS", u"INTEIRO"},
                       {u"COMPPEDIDOC", u"PONTOBONUS", u"INTEIRO"},
                       {u"COMPPEDIDOC", u"FLAG", u"VARCHAR1", u"N"},
                       {u"COMPPEDIDOC", u"VALORBONUS", u"NUMERICO"},
                       {u"PARAMSPED", u"CTACTBINVENTARIO", u"VARCHAR20"},
                       {u"ENCERRA", u"CODDAV", u"VARCHAR8"}});
        if (!VerificaExistencia(u"TIPODOCTO"_s, u"TIPODOC"_s, 10, u"NF"_s))
            fbAtualizaDados(u"I"_s, u"TIPODOC"_s, u"TIPODOCTO,DESCTIPO"_s,
                            TCondicao(u":TIPODOCTO, :DESCTIPO"_s)
                                .Valor(u"TIPODOCTO"_s, u"NF"_s)
                                .Valor(u"DESCTIPO"_s, u"NOTA FISCAL"_s));
        PAlteraWebServicesNFe200();
        fbAtualizaEstruturaDominio(u"VARCHAR200"_s, u"VARCHAR(200)"_s, {});
        campos(*this, {{u"PARACMP", u"ENDERECOWEBSERVICE", u"VARCHAR200"},
                       {u"PARACMP", u"WSDLWEBSERVICE", u"VARCHAR200"},
                       {u"PARACMP", u"WB_NOMEEMPRESA", u"VARCHAR100"},
                       {u"PARACMP", u"WB_EMAIL", u"VARCHAR100"},
                       {u"PARACMP", u"WB_USUARIO", u"VARCHAR100"},
                       {u"PARACMP", u"WB_SENHA", u"VARCHAR100"},
                       {u"PARACMP", u"WB_SERVENT", u"VARCHAR100"},
                       {u"PARACMP", u"WB_SERVSAID", u"VARCHAR100"},
                       {u"PARACMP", u"WB_PORTASMTP", u"VARCHAR100"},
                       {u"PARACMP", u"WB_AUTEMAIL", u"VARCHAR1"},
                       {u"COTACAOC", u"EXPORTADOWEBSERVICE", u"VARCHAR1", u"N"},
                       {u"COTACAOC", u"PROPOSTA_SINCRONIZADA", u"VARCHAR1", u"N"},
                       {u"PARAMREM", u"USACONTAUNICA", u"VARCHAR1", u"N"},
                       {u"NFSAIDI", u"ALIQPIS", u"NUMERICO", u"0"},
                       {u"NFSAIDI", u"VLRPIS", u"NUMERICO", u"0"},
                       {u"NFSAIDI", u"CSTPIS", u"VARCHAR2"},
                       {u"NFSAIDI", u"ALIQCOFINS", u"NUMERICO", u"0"},
                       {u"NFSAIDI", u"VLRCOFINS", u"NUMERICO", u"0"},
                       {u"NFSAIDI", u"CSTCOFINS", u"VARCHAR2"}});
    });
}
