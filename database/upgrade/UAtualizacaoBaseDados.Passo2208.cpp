// Labelled step 22.08 of the newer upgrader: the fuel totals of purchase items, identity
// generators, parameters, the lot triggers, the default tax rows of the tax profiles and the
// pre-sale number generators. Every change tests the database first or is an upsert, so a step
// that failed halfway runs again whole without harm.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
/// The fuel-tax share of purchase item pLinha (NEW or OLD), added to (pSinal "+") or taken from
/// ("-") its product's COMPPROD totals. Insert, update and delete count an item by this one rule,
/// so that deleting or changing an item takes back exactly what it added.
QString parcelaCombustivel(const QString &pLinha, const QString &pSinal)
{
    return uR"(  VANP = '';
  VLUCRO = 0;
  SELECT COALESCE(CODPRODANP, ''), COALESCE(LUCROSUBSTRIB, 0) FROM PRODUTO
   WHERE CODPROD = %1.CODPROD INTO :VANP, :VLUCRO;
  IF (TRIM(VANP) <> '') THEN
  BEGIN
    VALIQ = 0;
    SELECT COALESCE(E.ALIQICM, 0) FROM FORNECE F JOIN ESTADOS E ON E.ESTADO = F.ESTADO
     WHERE F.CODFORNEC = %1.CODFORNEC INTO :VALIQ;
    VBRUTO = COALESCE(%1.QUANTIDADE, 0) * (COALESCE(%1.PRECONF, 0) - COALESCE(%1.DESCVLR, 0))
             + COALESCE(%1.VLRRATEIOENCARGOS, 0) + COALESCE(%1.VLRRATEIOFRETE, 0);
    VBASE = IIF(COALESCE(%1.BASESTVALOR, 0) <> 0, %1.BASESTVALOR,
                IIF(COALESCE(%1.VALORBCSTRETIDO, 0) <> 0, %1.VALORBCSTRETIDO,
                    VBRUTO * VLUCRO / 100));
    VIMPOSTO = IIF(COALESCE(%1.VALORSUBSTRIB, 0) <> 0, %1.VALORSUBSTRIB,
                   IIF(COALESCE(%1.VALORICMSSTRETIDO, 0) <> 0, %1.VALORICMSSTRETIDO,
                       VBRUTO * VALIQ / 100));
    UPDATE COMPPROD
       SET QUANTIDADEENTRADA = COALESCE(QUANTIDADEENTRADA, 0) %2 COALESCE(%1.QTDUNIDSAIDA, 0),
           VALORBCSTENTRADA = COALESCE(VALORBCSTENTRADA, 0) %2 :VBASE,
           VALORICMSSTENTRADA = COALESCE(VALORICMSSTENTRADA, 0) %2 :VIMPOSTO
     WHERE CODEMPRESA = %1.CODEMPRESA AND CODPROD = %1.CODPROD AND CODGRADE = %1.CODGRADE;
  END
)"_s.arg(pLinha, pSinal);
}

QString gatilhoCombustivel(const QString &pParcelas)
{
    return u"DECLARE VARIABLE VANP TYPE OF COLUMN PRODUTO.CODPRODANP;\rDECLARE VARIABLE VLUCRO DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VALIQ DOUBLE PRECISION;\rDECLARE VARIABLE VBRUTO DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VBASE DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VIMPOSTO DOUBLE PRECISION;\rBEGIN\r"_s
           + pParcelas + u"END"_s;
}

using TIdentidadePasso2208 = TAtualizacaoBaseDados::TIdentidade;

const TIdentidadePasso2208 g_alertasFiscais[] = {
    {u"CONFIGURAALERTAFISCAL", u"GEN_CONFIGURAALERTAFISCAL", u"CONFIGURAALERTAFISCAL_BI0"},
    {u"USUARIOALERTAFISCAL", u"GEN_USUARIOALERTAFISCAL", u"USUARIOALERTAFISCAL_BI0"},
    {u"LOGALERTAFISCAL", u"GEN_LOGALERTAFISCAL", u"LOGALERTAFISCAL_BI0"},
};
const TIdentidadePasso2208 g_correcoesApontamento[] = {
    {u"CORRECAOAPONTAMENTOCAB", u"GEN_CORRECAOAPONTAMENTOCAB", u"CORRECAOAPONTAMENTOCAB_BI0"},
    {u"CORRECAOAPONTAMENTOITENS", u"GEN_CORRECAOAPONTAMENTOITENS", u"CORRECAOAPONTAMENTOITENS_BI0"},
};

// IDNFCEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO of the NFC-e 4.00 schema files.
const std::tuple<int, const char16_t *, int, const char16_t *> g_esquemasNFCe[] = {
    {6, u"NFC", 3, u"leiauteNFe_v4.00.xsd"},       {7, u"NFC", 4, u"nfe_v4.00.xsd"},
    {8, u"NFC", 2, u"tiposBasico_v4.00.xsd"},      {9, u"PCN", 1, u"envEventoCancNFe_v1.00.xsd"},
    {10, u"PCN", 2, u"procEventoCancNFe_v1.00.xsd"},
};

const std::tuple<const char16_t *, const char16_t *, const char16_t *>
    g_tiposMovimentacaoPasso2208[] = {
        {u"18", u"Entrada por correção de apontamento", u"Ent. Correcao Apont."},
        {u"70", u"Saída por correção de apontamento", u"Saida Correcao Apont."},
        {u"19", u"Entrada por desmontagem de mercadoria", u"Ent. Desmontagem Mercad."},
        {u"72", u"Saída por desmontagem de mercadoria", u"Saida Desmontagem Mercad."},
};

QString contextoTabela(const QString &pTabela)
{
    return u"Erro ao atualizar a tabela \""_s + pTabela + u"\"."_s;
}
} // namespace

void TAtualizacaoBaseDados::PAtualizaScript2208(const QString &pScript, bool pGravar)
{
    const auto atualizaXsd = [&] {
        fbAtualizaDados(u"A"_s, u"PARANFE"_s, u"ATUALIZOUXSD = 'N'"_s, TCondicao());
    };
    const auto paraDivEmp = [&](const QString &pNome, const QString &pTipo, const QString &pColuna,
                                const QString &pValor) {
        AtualizaParaDivEmp(pNome, pTipo, pColuna, pValor, QString(), u"0"_s, QString());
    };
    ExecutaPasso(pScript, pGravar, u"Script 22.08"_s, [&] {
        fbAtualizaTrigger(u"NFENTRI"_s, u"NFENTRI_GRUPOREPASSE_AI"_s, 1,
                          gatilhoCombustivel(parcelaCombustivel(u"NEW"_s, u"+"_s)));
        fbAtualizaTrigger(u"NFENTRI"_s, u"NFENTRI_GRUPOREPASSE_AU"_s, 3,
                          gatilhoCombustivel(parcelaCombustivel(u"OLD"_s, u"-"_s)
                                             + parcelaCombustivel(u"NEW"_s, u"+"_s)));
        fbAtualizaTrigger(u"NFENTRI"_s, u"NFENTRI_GRUPOREPASSE_AD"_s, 5,
                          gatilhoCombustivel(parcelaCombustivel(u"OLD"_s, u"-"_s)));
        // The type letter says integer while the value column is the date one.
        AtualizaParaDivColuna(u"DATAVERSAODAV"_s, u"I"_s, u"CAMPODATE"_s, QString());
        atualizaXsd();
        // Every identity trigger of the step numbers only rows that come without their own
        // number: one written with its number keeps it, and the rows that name it stay linked.
        AtualizaGeradorIdentidade(u"CADASTROCAMPOSROTINA"_s, u"GEN_CADASTROCAMPOSROTINA"_s,
                                  u"CADASTROCAMPOSROTINA_BI0"_s);
        if (!VerificaExistencia(u"ROTINA||CAMPO"_s, u"CADASTROCAMPOSROTINA"_s, 10,
                                u"CLIENTESTIPO DE VENDA"_s))
            fbAtualizaDados(u"I"_s, u"CADASTROCAMPOSROTINA"_s, u"ROTINA,CAMPO"_s,
                            TCondicao(u"'CLIENTES', 'TIPO DE VENDA'"_s));
        // The reference needs the routines keyed by their ID.
        PGaranteChavePrimaria(u"CADASTROCAMPOSROTINA"_s, u"PK_CADASTROCAMPOSROTINA"_s, u"ID"_s);
        if (!VerificaExistencia(u"FK_CAMPOSHABILITADOSUSUARIO_1"_s, u"CAMPOSHABILITADOSUSUARIO"_s,
                                4))
            ExecutaSQL(u"ALTER TABLE CAMPOSHABILITADOSUSUARIO ADD CONSTRAINT "
                       u"FK_CAMPOSHABILITADOSUSUARIO_1 FOREIGN KEY (ID_CADASTROCAMPOSROTINA) "
                       u"REFERENCES CADASTROCAMPOSROTINA (ID)"_s,
                       contextoTabela(u"CAMPOSHABILITADOSUSUARIO"_s), false);
        // A new database lacks the transfer and inventory tables the stock card reads.
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"PKARDEX_PREENCHIMENTO"_s).isEmpty())
            AtualizaPKardex_Preencimento();
        atualizaXsd();
        AtualizaGeradorIdentidade(u"TROCA_MOTIVOS"_s, u"GEN_IDMOTIVOTROCA"_s,
                                  u"TROCA_MOTIVOS_BI0"_s, u"IDMOTIVO"_s);
        fbAtualizaGenerator(u"GEN_IDTROCA"_s);
        // The branch switch the lot triggers read.
        paraDivEmp(u"UTILIZADAV"_s, u"I"_s, u"CAMPOINTEGER"_s, u"0"_s);
        AtualizaParaDiv(u"DATA_NFCE_4.0"_s, u"D"_s, u"01.10.2018"_s, false);
        AtualizaParaDiv(u"DATA_NT_1.5_NFCE"_s, u"D"_s, u"04.06.2018"_s, false);
        AtualizaParaDiv(u"VERSAOQRCODE"_s, u"S"_s, u"100"_s, false);
        // The customer-relations address is the installation's: left out while it gives none.
        const QString emailCrc = Configuracao("TARNOVELISK_EMAIL_CRC");
        if (!emailCrc.isEmpty())
            AtualizaParaDiv(u"EMAILCRC"_s, u"S"_s, emailCrc, false);
        for (const auto &[id, tipo, ordem, arquivo] : g_esquemasNFCe)
            ExecutaSQL(u"UPDATE OR INSERT INTO PARANFCEXSD (IDNFCEXSD, TIPOARQUIVO, ORDEM, "
                       u"NOMEARQUIVO, VERSAOXML) VALUES (:ID, :TIPO, :ORDEM, :ARQUIVO, '4.00') "
                       u"MATCHING (IDNFCEXSD)"_s,
                       contextoTabela(u"PARANFCEXSD"_s), true,
                       TCondicao()
                           .Valor(u"ID"_s, id)
                           .Valor(u"TIPO"_s, QString::fromUtf16(tipo))
                           .Valor(u"ORDEM"_s, ordem)
                           .Valor(u"ARQUIVO"_s, QString::fromUtf16(arquivo)));
        ExecutaSQL(u"UPDATE CONDPAG SET INTERVALODIASPARCELAS = 30 WHERE NUMPARCELAS > 0 AND "
                   u"INTERVALODIASPARCELAS = 0"_s,
                   contextoTabela(u"CONDPAG"_s), false);
        AtualizaGeradorIdentidade(u"DAV_ENCERRAMENTO"_s, u"GEN_DAV_ENCERRAMENTO"_s,
                                  u"DAV_ENCERRAMENTO_BI0"_s, u"ID_ENCERRA"_s);
        AtualizaGeradorIdentidade(u"LOGCONFIGDAV"_s, u"GEN_LOGCONFIGDAV"_s,
                                  u"LOGCONFIGDAV_BI0"_s);
        AtualizaDavRelatorios(1, u"Gráfico Personalizado"_s, 0);
        AtualizaDavRelatorios(2, u"Analítico"_s, 0);
        AtualizaDavRelatorios(3, u"40Colunas"_s, 0);
        paraDivEmp(u"DATA_NT_1.6_FAT"_s, u"D"_s, u"CAMPODATE"_s, u"03.09.2018"_s);
        AtualizaEventoNacional(u"AN"_s);
        AtualizaEventoNacional(u"SN"_s);
        AtualizaParaDiv(u"VERSAO_SCRIPT"_s, u"S"_s, QString(), false);
        AtualizaGeradoresIdentidade(g_alertasFiscais);
        AtualizaGeradorIdentidade(u"PARANFSEWS"_s, u"GEN_PARANFSEWS"_s, u"PARANFSEWS_BI0"_s);
        AtualizaParaDiv(u"HORARIOVERAO"_s, u"D"_s, u"04.11.2018"_s, false);
        AtualizaParaDiv(u"PERIODOMUDAHORARIO"_s, u"I"_s, u"60"_s, false);
        ExecutaSQL(u"UPDATE OR INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, "
                   u"MENSAGEMAMIGAVEL) VALUES ('854', 'SEFAZ', :REGRA, :MENSAGEM) MATCHING "
                   u"(CODIGO)"_s,
                   u"Atualização de tradução de Mensagem Sefaz 854"_s, true,
                   TCondicao()
                       .Valor(u"REGRA"_s, u"Unidade Tributável incompatível com produto informado."_s)
                       .Valor(u"MENSAGEM"_s,
                              u"Sempre que o Código ANP = 210203001 for informado, é obrigatório "
                              u"que o campo Unid. Saída seja preenchido com valor KG."_s));
        fbAtualizaGenerator(u"G_PRODUTOSHOTCOLOR"_s);
        AtualizaParaDiv(u"FUSOHORARIOWINDOWS"_s, u"I"_s, u"1"_s, false);
        atualizaGatilhosLote(false);
        // The reservation triggers in their current form: they share a reservation among the
        // lots instead of adding all of it to every lot of the code.
        InstalaObjeto(u"RESERVALOTE_AI0"_s, u"Erro ao atualizar a trigger RESERVALOTE_AI0"_s);
        InstalaObjeto(u"REMOVERESERVA_AD0"_s, u"Erro ao atualizar a trigger REMOVERESERVA_AD0"_s);
        AtualizaGeradorIdentidade(u"ABERTURACAIXA"_s, u"GEN_ABERTURACAIXA"_s,
                                  u"ABERTURACAIXA_BI0"_s);
        AtualizaGeradorIdentidade(u"FUNDOCAIXAUTILIZADO"_s, u"GEN_FUNDOCAIXAUTILIZADO"_s,
                                  u"FUNDOCAIXAUTILIZADO_BI0"_s);
        AtualizaGeradorIdentidade(u"FECHAMENTOCXAECFC"_s, u"GEN_IDFECHAMENTOCAIXA"_s,
                                  u"FECHAMENTOCXAECFC_BI0"_s, u"IDFECHAMENTOCAIXA"_s);
        PGaranteChavePrimaria(u"DAVPV_CREDITO"_s, u"PK_DAVPV_CREDITO"_s,
                              u"ID_DAVPV, CODEMPRESA, DOCUMENTOBAIXA, TIPODOCUMENTOBAIXA, "
                              u"TIPOREGISTRO, DOCUMENTO, TIPODOCUMENTO"_s);
        AtualizaGeradoresIdentidade(g_correcoesApontamento);
        for (const auto &[codigo, descricao, abreviatura] : g_tiposMovimentacaoPasso2208)
            AtualizaTipoMovimentacao(QString::fromUtf16(codigo), QString::fromUtf16(descricao),
                                     QString::fromUtf16(abreviatura));
        if (!VerificaExistencia(u"USACLASSIFICACAOFISCAL"_s, u"PERFILIMPOSTO_CONFIG"_s, 10, u"0"_s)
            && !VerificaExistencia(u"USACLASSIFICACAOFISCAL"_s, u"PERFILIMPOSTO_CONFIG"_s, 10,
                                   u"1"_s))
            fbAtualizaDados(u"I"_s, u"PERFILIMPOSTO_CONFIG"_s, u"USACLASSIFICACAOFISCAL"_s,
                            TCondicao(u"0"_s));
        AtualizaParaDiv(u"GERAREGISTROBLOCO_B"_s, u"S"_s, u"DF"_s, false);
        PGaranteChavePrimaria(u"DAVPV_CONVENIO"_s, u"PK_DAVPV_CONVENIO"_s,
                              u"ID_DAVPV, CODCONVENIO, MATRICULA, CODEMPRESA"_s);
        AtualizaParaDiv(u"UF_EMITEPRODSERVNFE"_s, u"S"_s, u"DF"_s, false);
        PAtualizaTributacaoPadraoPerfis();
        AtualizaParaDiv(u"LOGCAPPTA"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"DIASPARAATUALIZAR"_s, u"I"_s, u"20"_s, false);
        AtualizaParaDiv(u"ORDEM_CLASFISCAL_PERFIL"_s, u"I"_s, u"0"_s, false);
        AtualizaParaDiv(u"ORDEM_SEGMENTO_PERFIL"_s, u"I"_s, u"0"_s, false);
        PCriaGeneratorsPreVenda();
        if (VerificaExistencia({}, u"PARAMDAVVERTICAIS"_s, 1))
            ExecutaSQL(u"DROP TABLE PARAMDAVVERTICAIS"_s,
                       contextoTabela(u"PARAMDAVVERTICAIS"_s), false);
        AtualizaVerticaisPadrao();
        AtualizaParaDiv(u"VERSAOLAYOUTBOLETOSAFRA"_s, u"S"_s, u"045"_s, false);
    });
}

void TAtualizacaoBaseDados::PAtualizaTributacaoPadraoPerfis()
{
    try {
        QList<int> perfis;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT ID FROM PERFILIMPOSTO ORDER BY ID"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                perfis << qry.Fields(0).AsInteger();
        }
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        const QString semPadrao = u" FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID_PERFILIMPOSTO = :PERFIL "
                                  u"AND CODCLASSIFICACAOFISCAL IS NULL AND PADRAO = 0"_s;
        for (const int perfil : std::as_const(perfis)) {
            qry.SQL(u"SELECT FIRST 1 ID"_s + semPadrao + u" ORDER BY ID"_s);
            qry.ParamByName(u"PERFIL"_s).AsInteger(perfil);
            qry.Open();
            if (qry.Eof())
                continue;
            const int primeiro = qry.Fields(0).AsInteger();
            qry.SQL(u"UPDATE PERFILIMPOSTO_TRIBUTACAO SET PADRAO = 1 WHERE ID_PERFILIMPOSTO = "
                    u":PERFIL AND CODCLASSIFICACAOFISCAL IS NULL AND PADRAO = 0"_s);
            qry.ParamByName(u"PERFIL"_s).AsInteger(perfil);
            qry.ExecSql();
            qry.SQL(u"UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET ID_PERFILIMPOSTO_TRIBUTACAO = "
                    u":PRIMEIRO WHERE ID_PERFILIMPOSTO = :PERFIL AND ID_PERFILIMPOSTO_TRIBUTACAO "
                    u"= 0"_s);
            qry.ParamByName(u"PRIMEIRO"_s).AsInteger(primeiro);
            qry.ParamByName(u"PERFIL"_s).AsInteger(perfil);
            qry.ExecSql();
        }
        ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        CancelaTransacao(1);
        RegistraErro(u"Erro ao atualizar estrutura da Classificação Fiscal do Perfil de Imposto"_s,
                     u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizacaoBaseDados::PCriaGeneratorsPreVenda()
{
    QStringList filiais;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODEMPRESA FROM FILIAIS"_s);
        for (qry.Open(); !qry.Eof(); qry.Next())
            filiais << qry.Fields(0).AsString().trimmed();
    }
    for (const QString &filial : std::as_const(filiais)) {
        const QString gerador = identificadorSql(u"GENPREVENDA"_s + filial);
        if (VerificaExistencia(gerador, {}, 7))
            continue;
        // The highest numeric pre-sale code: a text maximum would put "99" above "100", and one
        // code that is not a number would start the numbering over the others.
        qint64 maior = 0;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT DISTINCT CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55' AND "
                    u"CODEMPRESA = :EMPRESA"_s);
            qry.ParamByName(u"EMPRESA"_s).AsString(filial);
            for (qry.Open(); !qry.Eof(); qry.Next()) {
                bool numero = false;
                const qint64 codigo = qry.Fields(0).AsString().trimmed().toLongLong(&numero);
                if (numero)
                    maior = std::max(maior, codigo);
            }
        }
        fbAtualizaGenerator(gerador, maior > 0 ? maior + 1 : 0);
    }
}
