// The step 14.12: professionals, the CSOSN codes, cash-register shifts, NF-e import schemas.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TGenPDV.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
// Descriptions of the standard CSOSN codes of the simplified tax regime.
const std::pair<const char16_t *, const char16_t *> g_csosnPasso1412[] = {
    {u"101", u"TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO"},
    {u"102", u"TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO"},
    {u"103", u"ISENCAO DO ICMS NO SIMPLES NACIONAL PARA FAIXA DE RECEITA BRUTA"},
    {u"201", u"TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"},
    {u"202", u"TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"},
    {u"203", u"ISENCAO ICMS NO SIMPLES PARA FAIXA DE RECEITA BRUTA E COBRANCA ICMS POR ST"},
    {u"300", u"IMUNE"},
    {u"400", u"NAO TRIBUTADA PELO SIMPLES NACIONAL"},
    {u"500", u"ICMS COBRADO ANTERIORMENTE POR ST (SUBSTITUIDO) OU POR ANTECIPACAO"},
    {u"900", u"OUTROS"},
};
} // namespace

void TAtualizaBaseDados::PIncluiCSOSNPadrao()
{
    for (const QChar origem : {u'0', u'1', u'2'}) {
        for (const auto &[csosn, descricao] : g_csosnPasso1412) {
            const QString codigo = origem + QString::fromUtf16(csosn);
            if (VerificaExistencia(u"CODCSOSN"_s, u"CSOSN"_s, 10, codigo))
                continue;
            ExecutaSQL(u"INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES (:CODCSOSN, :DESCRICAO)"_s,
                       u"PIncluiCSOSNPadrao TAB: CSOSN"_s, true,
                       TCondicao()
                           .Valor(u"CODCSOSN"_s, codigo)
                           .Valor(u"DESCRICAO"_s, QString::fromUtf16(descricao)));
        }
    }
}

void TAtualizaBaseDados::PDrop_Cria_GeraReserva()
{
    if (!VerificaExistencia(u"GERARESERVA"_s, u"PARAORC"_s, 2)) {
        try {
            fbAtualizaCampo(u"PARAORC"_s, u"GERARESERVA"_s, u"INTEIRO"_s, {}, u"3"_s);
        } catch (const std::exception &e) {
            RegistraErro(u"pAtualizaScript1412/PDrop_Cria_GeraReserva TAB: PARAORC "
                         u"CAMP:GERARESERVA "_s,
                         u"Exceção: "_s + mensagemDe(e));
        }
        return;
    }
    // Already an integer: a second run keeps the values.
    if (RetornaTipoCampo(u"PARAORC"_s, u"GERARESERVA"_s) == u"INTEIRO"_s)
        return;
    const QStringList antigos = lista(
        *this, u"SELECT FIRST 1 CAST(COALESCE(GERARESERVA, '3') AS VARCHAR(1)) FROM PARAORC"_s);
    const QString antigo = antigos.isEmpty() ? QString() : antigos.first().left(1);
    int novo = 3;
    if (antigo == u"0"_s || antigo == u"1"_s || antigo == u"2"_s)
        novo = antigo.toInt();
    else if (antigo == u"S"_s)
        novo = 2;
    ExecutaSQL(u"ALTER TABLE PARAORC DROP GERARESERVA"_s,
               u"pAtualizaScript1412/PDrop_Cria_GeraReserva TAB: PARAORC"_s, false);
    fbAtualizaCampo(u"PARAORC"_s, u"GERARESERVA"_s, u"INTEIRO"_s, {}, u"3"_s);
    ExecutaSQL(u"UPDATE PARAORC SET GERARESERVA = :VALOR"_s,
               u"pAtualizaScript1412/PDrop_Cria_GeraReserva TAB: PARAORC"_s, true,
               TCondicao().Valor(u"VALOR"_s, novo));
}

void TAtualizaBaseDados::PAtualizaGenPDVPorEmpresa(const QString &pContexto)
{
    if (!VerificaExistencia(u"IMPORTAPEDIDO"_s, u"PARAMECF"_s, 2))
        return;
    QStringList filiais;
    try {
        filiais = lista(*this, u"SELECT CODEMPRESA FROM PARAMECF WHERE IMPORTAPEDIDO = 'S'"_s);
    } catch (const std::exception &e) {
        RegistraErro(pContexto + u" TAB: ParamECF "_s,
                     u"Erro ao verificar tabela: "_s + mensagemDe(e));
        return;
    }
    if (filiais.isEmpty())
        return;
    TGenPDV genPDV(vConexao);
    const int ultimo = genPDV.FRetornaUltimoCodPedido(QString(), false);
    for (const QString &filial : filiais) {
        const QString gerador = u"GENPDV"_s + filial;
        try {
            if (genPDV.FCriaGenerator(gerador))
                genPDV.PAtualizaGenerator(gerador, ultimo, true);
        } catch (const std::exception &e) {
            RegistraErro(pContexto + u" GEN: "_s + gerador,
                         u"Erro ao gerar generator: "_s + mensagemDe(e));
        }
    }
}

void TAtualizaBaseDados::pAtualizaScript1412(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 14.12"_s, TFormaErro::Relatorio, [&] {
        campos(*this, {{u"COMPPEDIDOC", u"CODPROF", u"VARCHAR5"},
                       {u"COMPPEDIDOC", u"COMISSAOPROF", u"NUMERICO"},
                       {u"PARAPDV", u"MOSTRAPROFISSIONAL", u"VARCHAR1", u"N"},
                       {u"TIPOPROFISSIONAL", u"CODTIPOPROF", u"VARCHAR3", u"", true},
                       {u"TIPOPROFISSIONAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"TIPOPROFISSIONAL", u"DESCTIPOPROF", u"VARCHAR30", u"", true}});
        PGaranteChavePrimaria(u"TIPOPROFISSIONAL"_s, u"PK_TIPOPROFISSIONAL"_s, u"CODTIPOPROF"_s);
        campos(*this, {{u"PROFISSIONAL", u"CODPROF", u"VARCHAR5", u"", true},
                       {u"PROFISSIONAL", u"CODTIPOPROF", u"VARCHAR3"},
                       {u"PROFISSIONAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"PROFISSIONAL", u"ATIVO", u"VARCHAR1", u"S"},
                       {u"PROFISSIONAL", u"COMISSAO", u"NUMERICO"},
                       {u"PROFISSIONAL", u"NOME", u"VARCHAR40", u"", true},
                       {u"PROFISSIONAL", u"ENDERECO", u"VARCHAR60"},
                       {u"PROFISSIONAL", u"BAIRRO", u"VARCHAR30"},
                       {u"PROFISSIONAL", u"CODCIDADE", u"VARCHAR5"},
                       {u"PROFISSIONAL", u"ESTADO", u"VARCHAR2"},
                       {u"PROFISSIONAL", u"CEP", u"VARCHAR8"},
                       {u"PROFISSIONAL", u"TELEFONE", u"VARCHAR15"},
                       {u"PROFISSIONAL", u"CELULAR", u"VARCHAR15"},
                       {u"PROFISSIONAL", u"FAX", u"VARCHAR15"},
                       {u"PROFISSIONAL", u"EMAIL", u"VARCHAR60"},
                       {u"PROFISSIONAL", u"DT_NASCIMENTO", u"DATA"},
                       {u"PROFISSIONAL", u"PESSOA_FJ", u"VARCHAR1", u"", true},
                       {u"PROFISSIONAL", u"CGCCPF", u"VARCHAR18", u"", true},
                       {u"PROFISSIONAL", u"INSCEST", u"VARCHAR15"},
                       {u"PROFISSIONAL", u"RG", u"VARCHAR15"}});
        PGaranteChavePrimaria(u"PROFISSIONAL"_s, u"PK_PROFISSIONAL"_s, u"CODPROF"_s);
        campos(*this, {{u"PRODUTODETALHE", u"ALIQPIS", u"NUMERICO"},
                       {u"PRODUTODETALHE", u"PIS_CST", u"VARCHAR2"},
                       {u"PRODUTODETALHE", u"PIS_ST", u"INTEIRO", u"0"},
                       {u"PRODUTODETALHE", u"ALIQCOFINS", u"NUMERICO"},
                       {u"PRODUTODETALHE", u"COFINS_CST", u"VARCHAR2"},
                       {u"PRODUTODETALHE", u"COFINS_ST", u"INTEIRO", u"0"},
                       {u"PARANFE", u"ORDENARITENSPOR", u"VARCHAR1", u"0"}});
        camposSeExistir(*this, {{u"PARARENTABILIDADE", u"TIPOCOMISSAO", u"INTEIRO", u"0"},
                                {u"PARAVEN2", u"IMPRIMEGARANTIANF", u"VARCHAR1", u"S"}});
        campos(*this, {{u"CSOSN", u"CODCSOSN", u"VARCHAR4", u"", true},
                       {u"CSOSN", u"DESCRICAO", u"VARCHAR80"}});
        PGaranteChavePrimaria(u"CSOSN"_s, u"PK_CSOSN"_s, u"CODCSOSN"_s);
        PIncluiCSOSNPadrao();
        campos(*this, {{u"PRODUTODETALHE", u"CODCSOSN", u"VARCHAR4"},
                       {u"NFSAIDI", u"CODCSOSN", u"VARCHAR4"},
                       {u"PEDIDOI", u"CODCSOSN", u"VARCHAR4"},
                       {u"NFENTRC", u"SERIE", u"VARCHAR3"},
                       {u"FILIAIS", u"SIGLA", u"VARCHAR5"},
                       {u"CDOPERC", u"ICMSBASEREDUZIDA", u"VARCHAR1", u"N"}});
        const QStringList baseReduzida =
            lista(*this, u"SELECT FIRST 1 ICMSBASEREDUZIDA FROM PARAFAT"_s);
        if (!baseReduzida.isEmpty() && baseReduzida.first() == u"S"_s)
            ExecutaSQL(u"UPDATE CDOPERC SET ICMSBASEREDUZIDA = 'S'"_s,
                       u"pAtualizaScript1412/PAtualizaIcmsBaseReduzida TAB: CDOPERC"_s, false);
        campos(*this, {{u"PRODUTODETALHE", u"PRECOMAXVENDA", u"NUMERICO"},
                       {u"FILIAIS", u"FAX", u"VARCHAR12"},
                       {u"COMPLNF", u"NUMERONFE", u"VARCHAR5"},
                       {u"COMPLNF", u"COMPLEMENTONFE", u"VARCHAR60"},
                       {u"COMPLNF", u"CODPAIS", u"VARCHAR4"},
                       {u"COMPLNF", u"PESSOA_FJ", u"VARCHAR1"},
                       {u"COMPLNF", u"EMAIL", u"VARCHAR60"},
                       {u"PARAORC", u"RUD_APENASVENDEDOR", u"INTEIRO", u"0"},
                       {u"PARAORC", u"RUD_APENASVENDEDOR12", u"INTEIRO", u"0"},
                       {u"INUTILIZACAONFE", u"SERIE", u"CHAR2"},
                       {u"INUTILIZACAONFE", u"DATA", u"DATA"}});
        PDrop_Cria_GeraReserva();
        campos(*this, {{u"CADPREVPAGCC", u"CENTROCUSTO", u"CHAR7", u"", true},
                       {u"CADPREVPAGCC", u"CONTACXA", u"CHAR7", u"", true},
                       {u"CADPREVPAGCC", u"DATAINI", u"DATA", u"", true},
                       {u"CADPREVPAGCC", u"DATAFIM", u"DATA", u"", true},
                       {u"CADPREVPAGCC", u"VALORPREV", u"NUMERICO"}});
        PGaranteChavePrimaria(u"CADPREVPAGCC"_s, u"PK_CADPREVPAGCC"_s, u"CENTROCUSTO,CONTACXA,DATAINI,DATAFIM"_s);
        campos(*this, {{u"SANGRIA", u"ID_ROTINA_ORIGEM", u"INTEIRO"},
                       {u"SANGRIA", u"TIPO_VALOR", u"INTEIRO", u"0"},
                       {u"COMPLNFE", u"TIPOAMBIENTE", u"VARCHAR1"},
                       {u"LOTENFSE", u"TIPOAMBIENTE", u"VARCHAR1"},
                       {u"CONTSER", u"ULTIMOMOV", u"INTEIRO"},
                       {u"NFENTRC", u"HORAENTR", u"VARCHAR5"},
                       {u"NFENTRC", u"NFEIMP", u"INTEIRO", u"0"},
                       {u"NFENTRC", u"VERSAOIMP", u"VARCHAR6"},
                       {u"NFENTRI", u"CONSVALORITEM", u"INTEIRO", u"1"},
                       {u"PARANFEIMP", u"CODIGO", u"INTEIRO", u"", true},
                       {u"PARANFEIMP", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"PARANFEIMP", u"VERSAOLAYOUT", u"VARCHAR10"},
                       {u"PARANFEIMP", u"DIRETORIOXSD", u"VARCHAR100"},
                       {u"PARANFEIMPXSD", u"CODIGO", u"INTEIRO", u"", true},
                       {u"PARANFEIMPXSD", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"PARANFEIMPXSD", u"CODPARANFEIMP", u"INTEIRO", u"", true},
                       {u"PARANFEIMPXSD", u"ORDEM", u"INTEIRO"},
                       {u"PARANFEIMPXSD", u"NOMEARQUIVO", u"VARCHAR50"}});
        PGaranteChavePrimaria(u"PARANFEIMP"_s, u"PK_PARANFEIMP"_s, u"CODIGO,CODEMPRESA"_s);
        PGaranteChavePrimaria(u"PARANFEIMPXSD"_s, u"PK_PARANFEIMPXSD"_s, u"CODIGO,CODEMPRESA,CODPARANFEIMP"_s);
        PAlteraProcedurePRateia_Desc_NFSaidI(u"pAtualizaScript1412/PAlteraProcedurePRateia_Desc_"
                                             u"NFSaidI PROCEDURE: PRATEIA_DESC_NFSAIDI"_s);
        campos(*this, {{u"CDOPERC", u"IPINFNAODESTACA", u"VARCHAR1"},
                       {u"COMPLNF", u"INSCMUNICIPAL", u"VARCHAR15"},
                       {u"PARANFSE", u"CERTIFICADOA3", u"CHAR1", u"N", true},
                       {u"PARAREC", u"ESTORNOAGRUPDOCGERENTE", u"VARCHAR1", u"N", true},
                       {u"CADUSUA", u"IMPRIMEVENDAAPRAZO", u"VARCHAR1", u"S", true},
                       {u"CDOPERC", u"STNFNAODESTACA", u"VARCHAR1", u"N", true},
                       {u"CREDITOS", u"FORMORIGEMREGISTRO", u"VARCHAR50"},
                       {u"PRETERC", u"NUMORDMOVIREC", u"VARCHAR12"},
                       {u"PARACXA", u"ABERTCXA_TURNO", u"INTEIRO", u"0"},
                       {u"TURNO", u"CODIGO", u"VARCHAR2", u"", true},
                       {u"TURNO", u"DESCRICAO", u"VARCHAR50", u"", true},
                       {u"TURNO", u"HORAINICIAL", u"VARCHAR5"},
                       {u"TURNO", u"HORAFINAL", u"VARCHAR5"},
                       {u"ABERTURACAIXA", u"CODTURNO", u"VARCHAR2"},
                       {u"SANGRIA", u"CODTURNO", u"VARCHAR2"},
                       {u"MOVIMEN", u"CODTURNO", u"VARCHAR2"},
                       {u"FECHACXAC", u"CODTURNO", u"VARCHAR2", u"", true},
                       {u"FECHACXAI", u"CODTURNO", u"VARCHAR2", u"", true},
                       {u"FECHACXAI", u"DIFERENCA", u"NUMERICO"},
                       {u"FECHACXAI", u"QTDEPEDIDOS", u"INTEIRO"},
                       {u"FECHACXAI", u"TIPOAGENTE", u"INTEIRO", u"0"}});
        PGaranteChavePrimaria(u"TURNO"_s, u"PK_TURNO"_s, u"CODIGO"_s);
        PGaranteChavePrimaria(u"FECHACXAC"_s, u"PK_FECHACXAC"_s, u"CODEMPRESA,DATAMOVIMENTO,USUARIO,CODTURNO"_s);
        PGaranteChavePrimaria(u"FECHACXAI"_s, u"PK_FECHACXAI"_s, u"CODEMPRESA,DATAMOVIMENTO,USUARIO,CODFORMA,CODPRAZO,CODAGENTE,CODTURNO"_s);
        campos(*this, {{u"PARANF", u"ALTERARUNIDENTR", u"INTEIRO", u"0"},
                       {u"NFENTRI", u"FATORCONVERSAO", u"NUMERICO"},
                       {u"NFENTRI", u"FATCONV_OPERACAO", u"VARCHAR1"},
                       {u"PARANFEXSD", u"VERSAOXML", u"VARCHAR5"},
                       {u"PARANFEWS", u"VERSAOXML", u"VARCHAR5"}});
        PAlteraWebServicesNFe200();
        // PAtualizaNFeVersaoXML: the rows first, then the flag, which the engine checks.
        ExecutaSQL(u"UPDATE PARANFEWS SET VERSAOXML = '2.00' WHERE VERSAOXML IS NULL"_s,
                   u"pAtualizaScript1412/PAtualizaNFeVersaoXML TAB: PARANFEWS"_s, false);
        fbAtualizaNotNull(u"PARANFEWS"_s, u"VERSAOXML"_s, u"NOT NULL"_s);
        PAlterarParaNFEv110_200();
        if (VerificaExistencia(u"IDNFE"_s, u"PARANFE"_s, 2)) {
            fbAtualizaCampo(u"PARANFE"_s, u"CODEMPRESA"_s, u"CHAR2"_s, u"NOT NULL"_s, {});
            const QString contexto = u"pAtualizaScript1412/PRetirarCampoIDNFE TAB: PARANFE"_s;
            ExecutaSQL(u"ALTER TABLE PARANFE DROP CONSTRAINT PK_PARANFE"_s, contexto, false);
            ExecutaSQL(u"ALTER TABLE PARANFE DROP IDNFE"_s, contexto, false);
            ExecutaSQL(u"ALTER TABLE PARANFE ADD CONSTRAINT PK_PARANFE PRIMARY KEY (CODEMPRESA)"_s,
                       contexto, false);
        }
        PAtualizaGenPDVPorEmpresa(u"pAtualizaScript1412/PAtualizaGenPDVPorEmpresa"_s);
        fbAtualizaEstruturaDominio(u"VARCHAR11"_s, u"VARCHAR(11)"_s, {});
        campos(*this, {{u"FILIAIS", u"CPFCONTADOR", u"VARCHAR11"},
                       {u"FILIAIS", u"CNPJCONTADOR", u"VARCHAR14"},
                       {u"FILIAIS", u"CEPCONTADOR", u"VARCHAR9"},
                       {u"FILIAIS", u"ENDERECOCONTADOR", u"VARCHAR60"},
                       {u"FILIAIS", u"NUMENDCONTADOR", u"VARCHAR10"},
                       {u"FILIAIS", u"COMPLENDCONTADOR", u"VARCHAR50"},
                       {u"FILIAIS", u"BAIRROCONTADOR", u"VARCHAR60"},
                       {u"FILIAIS", u"FONECONTADOR", u"VARCHAR10"},
                       {u"FILIAIS", u"FAXCONTADOR", u"VARCHAR10"},
                       {u"FILIAIS", u"EMAILCONTADOR", u"VARCHAR30"},
                       {u"FILIAIS", u"CODCIDADECONTADOR", u"VARCHAR5"},
                       {u"PARAMSPED", u"PERIODOAPURACAOIPI", u"INTEIRO"},
                       {u"PARAMSPED", u"USUARIOCONTRIBUINTEIPI", u"VARCHAR1", u"N"},
                       {u"PARAMSPED", u"PERFILARQUIVOFISCAL", u"VARCHAR1", u"A"},
                       {u"NFENTRCCOMPL", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"NFENTRCCOMPL", u"CODFORNEC", u"CHAR6", u"", true},
                       {u"NFENTRCCOMPL", u"NUMERONF", u"CHAR7", u"", true}});
        if (!VerificaExistencia(u"PRODMAT"_s, u"NFENTRCCOMPL"_s, 2))
            ExecutaSQL(u"ALTER TABLE NFENTRCCOMPL ADD PRODMAT CHAR1 NOT NULL CHECK (ProdMat in "
                       u"('P', 'M'))"_s,
                       u"pAtualizaScript1412/PCriaCamposSpedContador TAB: NFENTRCCOMPL"_s, false);
        campos(*this, {{u"NFENTRCCOMPL", u"ALIQICMS", u"NUMERICO"},
                       {u"NFENTRCCOMPL", u"CLASSECONSUMO", u"VARCHAR2"},
                       {u"NFENTRCCOMPL", u"TIPOLIGACAO", u"INTEIRO"},
                       {u"NFENTRCCOMPL", u"GRUPOTENSAO", u"VARCHAR2"},
                       {u"NFENTRCCOMPL", u"TIPOASSINANTE", u"INTEIRO"}});
        PGaranteChavePrimaria(u"NFENTRCCOMPL"_s, u"PK_NFENTRCCOMPL"_s, u"CODEMPRESA,CODFORNEC,NUMERONF,PRODMAT"_s);
        campos(*this, {{u"PDVFISC", u"NUMEROMAQUINA", u"VARCHAR4"},
                       {u"PRODUTO", u"TIPOLISTA", u"VARCHAR1"}});
    });
}
