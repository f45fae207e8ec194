// Historic steps 21.05, 21.07 and 21.08: lot dates, several units per product, batch NF-e
// emission, CNAE codes per branch, special tax regimes, the CSOSN per product, the releases table
// and the DF-e distribution addresses.
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos2002.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"

#include <initializer_list>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Passos2002;

namespace {
/// CFOPs of operations that generate no DIFAL.
const char16_t *const g_cfopsSemDifal[] = {
    u"5414", u"5415", u"5451", u"5501", u"5502", u"5504", u"5505", u"5554", u"5657",
    u"5663", u"5666", u"5901", u"5904", u"5905", u"5908", u"5910", u"5911", u"5912",
    u"5914", u"5915", u"5917", u"5920", u"5923", u"5924", u"5934", u"6414", u"6415",
    u"6501", u"6502", u"6504", u"6505", u"6554", u"6657", u"6663", u"6666", u"6901",
    u"6904", u"6905", u"6908", u"6910", u"6911", u"6912", u"6914", u"6915", u"6917",
    u"6920", u"6923", u"6924", u"6934", u"6552", u"6922", u"6929"};

/// One NFC-e service of a state: type, layout, production and homologation address.
struct TServicoNFCe
{
    const char16_t *tipo;
    const char16_t *versao;
    const char16_t *producao;
    const char16_t *homologacao;
};

void gravaNFCe(TAtualizaBaseDados &pA, const QString &pUF,
               std::initializer_list<TServicoNFCe> pServicos)
{
    for (const TServicoNFCe &s : pServicos) {
        pA.PAlterarWebServiceNFCe(pUF, QString::fromUtf16(s.tipo), u"1"_s,
                                  QString::fromUtf16(s.producao), QString::fromUtf16(s.versao));
        pA.PAlterarWebServiceNFCe(pUF, QString::fromUtf16(s.tipo), u"2"_s,
                                  QString::fromUtf16(s.homologacao), QString::fromUtf16(s.versao));
    }
}

/// The consultation page and QR-code address of a state whose other services are national.
void consultaNFCe(TAtualizaBaseDados &pA, const QString &pUF, const char16_t *pConsulta,
                  const char16_t *pConsultaHomologacao, const char16_t *pQrCode,
                  const char16_t *pQrCodeHomologacao)
{
    gravaNFCe(pA, pUF,
              {{u"C", u"3.10", pConsulta, pConsultaHomologacao},
               {u"Q", u"3.10", pQrCode, pQrCodeHomologacao}});
}

/// Runs pBloco; a failure is raised again as pTexto, the message, a blank and the error's class.
template <typename F> void relancaComo(const QString &pTexto, F &&pBloco)
{
    try {
        pBloco();
    } catch (const std::exception &e) {
        throw EBase(pTexto + mensagemDe(e) + u" "_s + nomeDaClasse(e));
    }
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript2105()
{
    AplicaEstrutura(uR"(LOTEMOVBAIXA: DT_FABRICACAO DATA, DT_VALIDADE DATA;
        NFSAIDC: CAIXA INTEIRO, CODTURNO VARCHAR2; PEDIDOC: NUMNFORIGCOMPL VARCHAR8)"_s);
    if (ehInstalacaoDoFabricante())
        PCriaUsuariosAgentes();
    AplicaEstrutura(u"MOVIBAN: CODEMPRESAORIGEM VARCHAR2"_s);
    // Each writer reports its own failure and the step goes on; a procedure whose tables the
    // database lacks waits for them.
    const auto possivel = [this](const QString &pProcedure) {
        return TProceduresBanco::ObjetosQueFaltam(*this, pProcedure).isEmpty();
    };
    if (possivel(u"PKARDEX_PREENCHIMENTO"_s))
        AtualizaPKardex_Preencimento();
    if (possivel(u"PGRAVA_MVGERAL"_s))
        AtualizaPGrava_MVGeral();
    if (possivel(u"PREPROCESSA_MVGERAL"_s))
        AtualizaPReprocessa_MVGeral();
    const QString modulo = Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
    if ((modulo == u"LIT"_s || modulo == u"MLT"_s || modulo == u"ERP"_s)
        && VerificaExistencia(QString(), u"ACESSOS"_s, 1))
        ExecutaSQL(u"UPDATE ACESSOS SET OPCAOMENU = 'PDVNFISC' WHERE OPCAOMENU = 'MVDIGPDV'"_s,
                   u"Script 21.05"_s, false);
    AplicaEstrutura(u"CFOP: NAOGERADIFAL INTEIRO"_s);
    QStringList cfops;
    for (const char16_t *cfop : g_cfopsSemDifal)
        cfops << u"'"_s + QString::fromUtf16(cfop) + u"'"_s;
    ExecutaSQL(u"UPDATE CFOP SET NAOGERADIFAL = IIF(CFOP IN ("_s + cfops.join(u", "_s)
                   + u"), 1, 0)"_s,
               u"Script 21.05"_s, false);
    const auto ms = [](const char16_t *pServico) {
        return std::pair{u"https://nfce.fazenda.ms.gov.br/producao/services2/"_s
                             + QString::fromUtf16(pServico),
                         u"https://hom.nfce.fazenda.ms.gov.br/homologacao/services2/"_s
                             + QString::fromUtf16(pServico)};
    };
    const std::pair<const char16_t *, const char16_t *> servicosMS[] = {
        {u"1", u"NfeStatusServico2"}, {u"2", u"NfeAutorizacao"},   {u"3", u"NfeRetAutorizacao"},
        {u"4", u"RecepcaoEvento"},    {u"5", u"NfeInutilizacao2"}, {u"6", u"NfeConsulta2"}};
    for (const auto &[tipo, servico] : servicosMS) {
        const auto [producao, homologacao] = ms(servico);
        PAlterarWebServiceNFCe(u"MS"_s, QString::fromUtf16(tipo), u"1"_s, producao, u"3.10"_s);
        PAlterarWebServiceNFCe(u"MS"_s, QString::fromUtf16(tipo), u"2"_s, homologacao, u"3.10"_s);
    }
    consultaNFCe(*this, u"MS"_s, u"http://www.dfe.ms.gov.br/nfce", u"http://www.dfe.ms.gov.br/nfce",
                 u"http://www.dfe.ms.gov.br/nfce/qrcode?",
                 u"http://www.dfe.ms.gov.br/nfce/qrcode?");
    AplicaEstrutura(u"RELPRFO: UNIDENTRADA VARCHAR6"_s);
    relancaComo(u"Houve um problema ao atualizar o banco de dados para \ra funcionalidade de "
                u"múltiplas unidades. "_s,
                [this] { PPreparaVariasUnidades(); });
    relancaComo(QString(), [this] { PAvisaUnidadesQueDividem(); });
    AplicaEstrutura(uR"(CADSUBDIVPROD: FATORCONVERSAO NUMERICO; SUBDIV_I: FATORCONVERSAO NUMERICO,
        VALORCUSTO NUMERICO, VALORTOTALPRODPRINCIPAL NUMERICO)"_s);
}

void TAtualizaBaseDados::PCriaUsuariosAgentes()
{
    AplicaEstrutura(
        u"new table USUARIOAGENTE (USUARIO VARCHAR10 not null, CODAGENTE VARCHAR6 not null)"_s);
    // The staff's user names are the installation's, never built in.
    const QStringList equipe =
        qEnvironmentVariable("TARNOVELISK_EQUIPE_FABRICANTE").split(u';', Qt::SkipEmptyParts);
    QStringList usuarios{u"ADMIN"_s};
    usuarios << equipe.mid(0, 3) << u"MESTRE"_s;
    for (const QString &usuario : usuarios)
        if (!VerificaExistencia(u"USUARIO"_s, u"USUARIOAGENTE"_s, 10, usuario))
            fbAtualizaDados(u"I"_s, u"USUARIOAGENTE"_s, u"USUARIO, CODAGENTE"_s,
                            TCondicao(u":USUARIO, '000000'"_s).Valor(u"USUARIO"_s, usuario));
    if (equipe.isEmpty() || !VerificaExistencia(QString(), u"ACESSOS"_s, 1))
        return;
    ExecutaSQL(u"INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) SELECT "
               u":USUARIO, 'VDA', 'CDACDOC', '3', 'Cadastros ->Controle de acesso a documentos de "
               u"venda' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM ACESSOS WHERE USUARIO = "
               u":USUARIO AND SISTEMAC = 'VDA' AND OPCAOMENU = 'CDACDOC')"_s,
               u"Script 21.05"_s, true, TCondicao().Valor(u"USUARIO"_s, equipe.first()));
}

void TAtualizaBaseDados::PPreparaVariasUnidades()
{
    // A unit key that already holds the code stays, and so do its rows.
    if (VerificaExistencia(QString(), u"UNIDADES"_s, 1)
        && !chaveContem(u"UNIDADES"_s, u"UNIDADE"_s)) {
        ExecutaSQL(u"DELETE FROM UNIDADES WHERE UNIDADE IS NULL OR UNIDADE = ''"_s,
                   u"Script 21.04: Houve um erro ao   atualizar a tabela \"UNIDADES\".   "_s,
                   false);
        fbAtualizaNotNull(u"UNIDADES"_s, u"UNIDADE"_s, u"NOT NULL"_s);
        PGaranteChavePrimaria(u"UNIDADES"_s, u"PK_UNIDADES"_s, u"UNIDADE"_s);
    }
    // The branch of the older rows is a blank, as the new key of step 21.07 expects: the column
    // comes nullable, the rows get the blank, then the flag.
    AplicaEstrutura(u"PRODUNID: CODEMPRESA VARCHAR2, CODBARRA VARCHAR20"_s);
    if (VerificaExistencia(QString(), u"PRODUNID"_s, 1))
        ExecutaSQL(u"UPDATE PRODUNID SET CODEMPRESA = ' ' WHERE CODEMPRESA IS NULL"_s,
                   u"Script 21.05"_s, false);
    AplicaEstrutura(uR"(PRODUNID: CODEMPRESA VARCHAR2 not null;
        index PRODUNID_IDX1 on PRODUNID (CODBARRA);
        PRODUNID: PRECO NUMERICO default "0", PRECO2 NUMERICO default "0",
            PRECO3 NUMERICO default "0", PRECO4 NUMERICO default "0";
        new table PRODUTODESCONTOATACADO (CODPROD VARCHAR6 not null, CODGRADE VARCHAR4 not null,
            CODEMPRESA VARCHAR2 not null, MULTIPLO INTEIRO default "0",
            QTMINIMA NUMERICO default "0", DESCUNITARIO NUMERICO default "0"))"_s);
    PGaranteChavePrimaria(u"PRODUTODESCONTOATACADO"_s, u"PK_PRODUTODESCONTOATACADO"_s,
                          u"CODPROD, CODGRADE, CODEMPRESA"_s);
    AplicaEstrutura(uR"(index PRODUTODESCONTOATACADO_IDX1 on PRODUTODESCONTOATACADO
            (CODPROD, CODGRADE, CODEMPRESA);
        new table VALORESDESCONTOATACADO (CODEMPRESA VARCHAR2 not null,
            CODPEDIDO VARCHAR8 not null, TIPOPEDIDO VARCHAR2 not null, CODPROD VARCHAR6 not null,
            CODGRADE VARCHAR4 not null, ID_ITEM INTEIRO default "0" not null,
            QUANTIDADE NUMERICO default "0", VLRDESCONTO NUMERICO default "0", DATAPEDIDO DATA))"_s);
    PGaranteChavePrimaria(u"VALORESDESCONTOATACADO"_s, u"PK_VALORESDESCONTOATACADO"_s,
                          u"CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, CODGRADE, ID_ITEM"_s);
    AplicaEstrutura(uR"(index VALORESDESCONTOATACADO_IDX1 on VALORESDESCONTOATACADO
            (CODPROD, CODGRADE);
        index VALORESDESCONTOATACADO_IDX2 on VALORESDESCONTOATACADO (CODEMPRESA, CODPEDIDO);
        index VALORESDESCONTOATACADO_IDX3 on VALORESDESCONTOATACADO (DATAPEDIDO);
        PEDIDOC: DESCONTOATACADO NUMERICO default "0";
        PARAFAT: DESCONTOATACADO INTEIRO default "0")"_s);
}

void TAtualizaBaseDados::PAvisaUnidadesQueDividem()
{
    const QStringList unidades = Passos1407::lista(
        *this, u"SELECT UNIDADE FROM UNIDADES WHERE MULTDIVIDE = 'D' ORDER BY UNIDADE"_s);
    if (unidades.isEmpty())
        return;
    TMessageUtil::Alerta(
        u"Foram encontradas unidades configuradas com o multiplicador igual a <D>ivide. \rPara "
        u"adequação aos arquivos fiscais é necessário que todos os fatores de conversão sejam "
        u"referentes a <M>ultiplicação. \rFavor acessar a rotina de cadastro de unidades de "
        u"vendas e ajustar o fator de conversão das seguintes unidades:\""_s
        + unidades.join(u"\", \""_s) + u"\"."_s);
}

void TAtualizaBaseDados::pAtualizaScript2107()
{
    AplicaEstrutura(uR"(new table CONFEMISSAONFELOTE (CODEMPRESA CHAR2 not null,
            CODOPERDUF VARCHAR3, CODOPERFUF VARCHAR3, EMITIRBOLETO INTEIRO, CODBANCO VARCHAR4,
            AGENCIA VARCHAR5, CONTA VARCHAR15, CODCART VARCHAR3, IMPRESSORABOLETO VARCHAR50,
            SOLICPREPARAIMPBOLETO INTEIRO, EMITIRDUPLICATA INTEIRO, TIPOIMPRESSORA INTEIRO,
            NROVIAS INTEIRO, IMPRESSORADUPLICATA VARCHAR50, SOLICPREPARAIMPDUPLICATA INTEIRO,
            IMPRESSAOAGRUPADA INTEIRO, CODOPERDUFECF VARCHAR3, CODOPERFUFECF VARCHAR3))"_s);
    PGaranteChavePrimaria(u"CONFEMISSAONFELOTE"_s, u"PK_CONFEMISSAONFELOTE"_s, u"CODEMPRESA"_s);
    AplicaEstrutura(uR"(PARAMECF: MEMORIAFISCALEMARQUIVO INTEIRO default "0";
        PARACXA: NAOGERARECEBERPARAOPERADOR INTEIRO default "0",
            VALORTOLERANCIAECF NUMERICO default "0";
        LOGFECHAMENTOCXA: CODOPERADOR INTEIRO, VALORTOLERANCIA NUMERICO,
            VALORQUEBRADECAIXA NUMERICO;
        OS_PROPRIEDADE: SERVICOFRACIONADO INTEIRO default "0")"_s);
    consultaNFCe(*this, u"ES"_s, u"http://app.sefaz.es.gov.br/ConsultaNFCe",
                 u"http://homologacao.sefaz.es.gov.br/ConsultaNFCe",
                 u"http://app.sefaz.es.gov.br/ConsultaNFCe/qrcode.aspx?",
                 u"http://homologacao.sefaz.es.gov.br/ConsultaNFCe/qrcode.aspx?");
    AplicaEstrutura(uR"(PARACAD: LOCALIZAPRODUTOPOREMPRESA INTEIRO default "0";
        COMPPROD: CODLOCAL VARCHAR8)"_s);
    gravaNFCe(*this, u"PR"_s,
              {{u"1", u"3.10", u"https://nfce.fazenda.pr.gov.br/nfce/NFeStatusServico3",
                u"https://homologacao.nfce.fazenda.pr.gov.br/nfce/NFeStatusServico3"},
               {u"2", u"3.10", u"https://nfce.fazenda.pr.gov.br/nfce/NFeAutorizacao3",
                u"https://homologacao.nfce.fazenda.pr.gov.br/nfce/NFeAutorizacao3"},
               {u"3", u"3.10", u"https://nfce.fazenda.pr.gov.br/nfce/NFeRetAutorizacao3",
                u"https://homologacao.nfce.fazenda.pr.gov.br/nfce/NFeRetAutorizacao3"},
               {u"4", u"1.00", u"https://nfce.fazenda.pr.gov.br/nfce/NFeRecepcaoEvento",
                u"https://homologacao.nfce.fazenda.pr.gov.br/nfce/NFeRecepcaoEvento"},
               {u"5", u"3.10", u"https://nfce.fazenda.pr.gov.br/nfce/NFeInutilizacao3",
                u"https://homologacao.nfce.fazenda.pr.gov.br/nfce/NFeInutilizacao3"},
               {u"6", u"3.10", u"https://nfce.fazenda.pr.gov.br/nfce/NFeConsulta3",
                u"https://homologacao.nfce.fazenda.pr.gov.br/nfce/NFeConsulta3"},
               {u"C", u"3.10", u"http://www.fazenda.pr.gov.br", u"http://www.fazenda.pr.gov.br"},
               {u"Q", u"3.10",
                u"http://www.dfeportal.fazenda.pr.gov.br/dfe-portal/rest/servico/consultaNFCe?",
                u"http://www.dfeportal.fazenda.pr.gov.br/dfe-portal/rest/servico/"
                u"consultaNFCe?"}});
    AplicaEstrutura(uR"(new table CNAE (CODIGOCNAE VARCHAR7 not null, DESCRICAO VARCHAR250))"_s);
    PGaranteChavePrimaria(u"CNAE"_s, u"PK_CNAE"_s, u"CODIGOCNAE"_s);
    AplicaEstrutura(uR"(PEDIDOI: CODCNAE VARCHAR7;
        new table CNAEPORFILIAL (CODIGOCNAE VARCHAR7, CODEMPRESA VARCHAR2,
            CNAEPRINCIPAL INTEIRO default "0"))"_s);
    // The key columns come without NOT NULL: the key needs it.
    AplicaEstrutura(u"CNAEPORFILIAL: CODIGOCNAE VARCHAR7 not null, CODEMPRESA VARCHAR2 not null"_s);
    PGaranteChavePrimaria(u"CNAEPORFILIAL"_s, u"PK_CNAEPORFILIAL"_s, u"CODIGOCNAE, CODEMPRESA"_s);
    AplicaEstrutura(uR"(LISTASERVICOSNFSE: DESCRICAOLISTASERVICO VARCHAR500;
        RECEITAOFTALMOLOGICA: LOD_BASEPRISMA NUMERICO, LOE_BASEPRISMA NUMERICO,
            POE_BASEPRISMA NUMERICO, POD_BASEPRISMA NUMERICO;
        CLIENTEOFTALMOLOGICO: LOD_BASEPRISMA NUMERICO, LOE_BASEPRISMA NUMERICO,
            POE_BASEPRISMA NUMERICO, POD_BASEPRISMA NUMERICO;
        index ENCERRA_IDXCUPOM on ENCERRA (CODEMPRESA, MAQUINA, CUPOM);
        index VENDPDV_IDXITEM on VENDPDV (MAQUINA, CUPOM, ITEM, CODPROD, CODEMPRESA);
        new table REGIMEESPECIAL (ID INTEIRO not null, CODEMPRESA VARCHAR2 not null,
            CODREGIMEESPECIAL VARCHAR15 not null, DESCRICAO VARCHAR50, TIPO INTEIRO not null,
            PERIODOINICIAL DATA, PERIODOFINAL DATA);
        index CODEMPRESA_IDX on REGIMEESPECIAL (CODEMPRESA);
        index TIPO_IDX on REGIMEESPECIAL (TIPO))"_s);
    PGaranteChavePrimaria(u"REGIMEESPECIAL"_s, u"PK_REGIMEESPECIAL"_s, u"ID, CODEMPRESA"_s);
    AplicaEstrutura(uR"(generator GEN_REGIMEESPECIAL;
        NFSAIDC: TIPOSALDOCREDOR INTEIRO default "-1")"_s);
    relancaComo(u"Houve um problema ao ajustar os campos da tabela PRODUNID.\r"_s,
                [this] { PNovaChaveProdUnid(); });
    relancaComo(u"Houve um problema ao corrigir campos CODEMPRESA NOTNULL.\r"_s,
                [this] { PRelaxaNotNullSemChave(); });
    AplicaEstrutura(uR"(PARAMREM: CODBAIXADEVOLUCAO INTEIRO default "2",
        CODPROTESTO INTEIRO default "1", ACEITE INTEIRO default "0")"_s);
    PPadraoAltInfoItensNF();
    AplicaEstrutura(uR"(PEDIDOI: CODCIDADESERVPREST VARCHAR5; NFSAIDI: CODCIDADESERVPREST VARCHAR5;
        NFSAIDC: ALIQUOTASISS VARCHAR50;
        new table CSOSN_PROD (CODCSOSN VARCHAR4 not null, CODPROD VARCHAR6 not null,
            OPERACAO INTEIRO, TIPOPESSOA INTEIRO, PADRAO INTEIRO))"_s);
    PGaranteChavePrimaria(u"CSOSN_PROD"_s, u"PK_CSOSN_PROD"_s, u"CODCSOSN, CODPROD"_s);
    AplicaEstrutura(uR"(PARAMSPED: CODAJT_ESTCRED_NFVLRDIF VARCHAR10,
            CODAJT_ESTCRED_NFVLRSALDO VARCHAR10;
        PARAFAT: LINKCHATKOV VARCHAR500)"_s);
    PAtualizaLinkChat(linkChat());
    PPreencheCsosnProd();
    // A product's CNAE moved to the orders and invoices; a column that still holds one stays, so
    // that no code is lost.
    if (VerificaExistencia(u"CODCNAE"_s, u"PRODUTO"_s, 2)
        && Passos1407::lista(*this,
                             u"SELECT FIRST 1 1 FROM PRODUTO WHERE COALESCE(TRIM(CODCNAE), '') <> "
                             u"''"_s)
               .isEmpty())
        ExcluiCampo(u"PRODUTO"_s, u"CODCNAE"_s);
    AplicaEstrutura(uR"(PEDIDOC: CODCNAE VARCHAR7; NFSAIDC: CODCNAE VARCHAR7;
        OPERADORA: DESCRICAO VARCHAR20)"_s);
    // The token comes empty: a NOT NULL column without a value would refuse the existing rows.
    if (ehInstalacaoDoFabricante())
        AplicaEstrutura(uR"(PARAVDA: APITOKEN VARCHAR50; CADPLUC: CODDEALPIPEDRIVE VARCHAR8;
            CLIENTEPROSPECCAO: IDORGPIPEDRIVE VARCHAR8)"_s);
    AplicaEstrutura(uR"(CADUSUA: UTILIZAPIPEDRIVE INTEIRO default "0",
            HABILITAPRECODECUSTOORDPROD INTEIRO default "0";
        PARALOGIN: WSKOVVERSAOCLIENTE VARCHAR100)"_s);
    if (VerificaExistencia(QString(), u"PARALOGIN"_s, 1))
        ExecutaSQL(u"UPDATE PARALOGIN SET WSKOVVERSAOCLIENTE = :URL WHERE "
                   u"COALESCE(WSKOVVERSAOCLIENTE, '') = ''"_s,
                   u"Script 21.07"_s, true,
                   TCondicao().Valor(u"URL"_s,
                                     urlServicoKov(u"/wsHistVersClie.dll/wsdl/IwsHistVersClie"_s)));
    AplicaEstrutura(u"index PEDIDOI_IDXCSOSN on PEDIDOI (CODCSOSN, CODPROD)"_s);
}

void TAtualizaBaseDados::PNovaChaveProdUnid()
{
    // A key of any name that already holds the three columns stays.
    if (!VerificaExistencia(QString(), u"PRODUNID"_s, 1)
        || chaveContem(u"PRODUNID"_s, u"CODPROD, CODEMPRESA, UNIDADE"_s))
        return;
    InformaProgresso(u"Atualizando PRODUNID"_s, 1);
    ExecutaSQL(u"UPDATE PRODUNID SET CODEMPRESA = ' ' WHERE CODEMPRESA IS NULL"_s,
               u"Script 21.07"_s, false);
    // Rows the new key would refuse stop the rebuild before the old key goes.
    if (!Passos1407::lista(*this,
                           u"SELECT FIRST 1 CODPROD FROM PRODUNID GROUP BY CODPROD, CODEMPRESA, "
                           u"UNIDADE HAVING COUNT(*) > 1"_s)
             .isEmpty())
        throw EBase(u"Há produtos com a mesma unidade repetida na mesma filial."_s);
    for (const QString &campo : {u"CODEMPRESA"_s, u"CODPROD"_s, u"UNIDADE"_s})
        if (!VerificaExistencia(campo, u"PRODUNID"_s, 8))
            fbAtualizaNotNull(u"PRODUNID"_s, campo, u"NOT NULL"_s);
    PGaranteChavePrimaria(u"PRODUNID"_s, u"PK_PRODUNID_NOVA"_s, u"CODPROD, CODEMPRESA, UNIDADE"_s);
}

void TAtualizaBaseDados::PRelaxaNotNullSemChave()
{
    InformaProgresso(u"Corrigindo campos CODEMPRESA NOT NULL."_s, 1);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME) FROM "
            u"RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = "
            u"RF.RDB$RELATION_NAME WHERE R.RDB$VIEW_BLR IS NULL AND COALESCE(R.RDB$SYSTEM_FLAG, "
            u"0) = 0 AND RF.RDB$FIELD_NAME IN ('CODEMPRESA', 'CODPROD', 'UNIDADE') AND "
            u"RF.RDB$NULL_FLAG = 1 AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C JOIN "
            u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE "
            u"C.RDB$RELATION_NAME = RF.RDB$RELATION_NAME AND S.RDB$FIELD_NAME = "
            u"RF.RDB$FIELD_NAME) ORDER BY 1, 2"_s);
    std::vector<std::pair<QString, QString>> colunas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        colunas.emplace_back(qry.Fields(0).AsString(), qry.Fields(1).AsString());
    qry.Close();
    for (const auto &[tabela, campo] : colunas)
        fbAtualizaNotNull(tabela, campo, QString());
}

void TAtualizaBaseDados::PPadraoAltInfoItensNF()
{
    if (VerificaExistencia(u"ID_DESCRICAO"_s, u"PARADIV"_s, 10, u"PADRAOALTINFOITENSNF"_s))
        return;
    AtualizaParaDiv(u"PADRAOALTINFOITENSNF"_s, u"I"_s, u"0"_s, false);
    const quint64 alheia = TransacaoAberta();
    try {
        IniciaTransacao(1);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PARADIV SET CAMPOINTEGER = IIF(EXISTS (SELECT 1 FROM PARANF WHERE "
                u"IMPORTACFOPORCPDV = 'S'), 1, 0) WHERE ID_DESCRICAO = 'PADRAOALTINFOITENSNF'"_s);
        qry.ExecSql();
        EncerraTransacaoDesde(alheia, true);
    } catch (const std::exception &e) {
        // Undone before the box, which must not wait with the transaction open.
        EncerraTransacaoDesde(alheia, false);
        TMessageUtil::Erro(u"Ocorreu um erro ao definir o padrão de alteração de itens \rna "
                           u"importação de pedidos para NF e emissão de vários \rpedidos.Motivo: "_s
                           + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PPreencheCsosnProd()
{
    if (!Passos1407::lista(*this, u"SELECT FIRST 1 1 FROM CSOSN_PROD"_s).isEmpty())
        return;
    ExecutaSQL(u"INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) SELECT "
               u"CODCSOSN, CODPROD, 0, 0, 1 FROM PRODUTODETALHE WHERE "
               u"COALESCE(CODCSOSN, '') <> ''"_s,
               u"Script 21.07: Ocorreu um erro ao atualizar a tabela \"CSOSN_PROD\". "_s, false);
}

void TAtualizaBaseDados::pAtualizaScript2108()
{
    AplicaEstrutura(uR"(new table PRODUTOAUT (CODCLIENTE CHAR8 not null, CODPROD CHAR6 not null,
            CODGRADE CHAR4 not null, QUANTMAX NUMERICO, VALORMAX NUMERICO);
        new table CLIENTEAUT (CODCLIENTE CHAR8 not null))"_s);
    try {
        PCnaeDasFiliais();
    } catch (const std::exception &) {
        throw EBase(u"Ocorreu um erro ao inserir os códigos CNAE."_s);
    }
    consultaNFCe(*this, u"PI"_s, u"http://webas.sefaz.pi.gov.br/nfceweb/consultarNFCe.jsf",
                 u"http://webas.sefaz.pi.gov.br/nfceweb-homologacao/consultarNFCe.jsf",
                 u"http://webas.sefaz.pi.gov.br/nfceweb/consultarNFCe.jsf?",
                 u"http://webas.sefaz.pi.gov.br/nfceweb-homologacao/consultarNFCe.jsf?");
    if (ehInstalacaoDoFabricante())
        AplicaEstrutura(u"CLIENTEPROSPECCAO: ENDERECOCOB VARCHAR60"_s);
    AplicaEstrutura(uR"(PARANF: INFVALORESRETENCAOIMPOSTOSNFE INTEIRO default "0";
        NFSAIDC: VLRTOTALRETENCOESPRODUTOS NUMERICO default "0";
        new table GREL_QUERY_USUARIOS (CODQUERY INTEIRO default "0" not null,
            USUARIO VARCHAR10 not null))"_s);
    PGaranteChavePrimaria(u"GREL_QUERY_USUARIOS"_s, u"PK_GREL_QUERY_USUARIOS"_s,
                          u"CODQUERY, USUARIO"_s);
    PAtualizaLinkChat(linkChat());
    consultaNFCe(*this, u"PE"_s, u"http://nfce.sefaz.pe.gov.br/nfce-web/consultarNFCe",
                 u"http://nfcehomolog.sefaz.pe.gov.br/nfce-web/consultarNFCe",
                 u"http://nfce.sefaz.pe.gov.br/nfce-web/consultarNFCe?",
                 u"http://nfcehomolog.sefaz.pe.gov.br/nfce-web/consultarNFCe?");
    const std::pair<const char16_t *, const char16_t *> distribuicao[] = {
        {u"1", u"https://www1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"},
        {u"2", u"https://hom.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx"}};
    // The layout is part of the key: a row already on 1.01 takes the address, and an older one
    // moves to 1.01 only where it has no such twin.
    for (const auto &[ambiente, url] : distribuicao)
        ExecutaSQL(u"UPDATE PARANFEWS P SET URLWS = :URL, VERSAOXML = '1.01' WHERE P.UFWS = 'AN' "
                   u"AND P.TIPOWS = 'D' AND P.TIPOAMB = :AMBIENTE AND (P.VERSAOXML = '1.01' OR "
                   u"NOT EXISTS (SELECT 1 FROM PARANFEWS N WHERE N.UFWS = 'AN' AND N.TIPOWS = 'D' "
                   u"AND N.TIPOAMB = :AMBIENTE AND N.VERSAOXML = '1.01'))"_s,
                   u"Script 21.08"_s, true,
                   TCondicao()
                       .Valor(u"URL"_s, QString::fromUtf16(url))
                       .Valor(u"AMBIENTE"_s, QString::fromUtf16(ambiente)));
    AplicaEstrutura(uR"(new table LIBERAPELVORAGESTOR (DATALIBERACAO DATA,
            USUARIO VARCHAR10 not null, TOKENUSUARIO VARCHAR250, CODEMPRESA VARCHAR2 not null,
            TOKENEMPRESA VARCHAR50, TOKENSEGURANCA VARCHAR250))"_s);
    PGaranteChavePrimaria(u"LIBERAPELVORAGESTOR"_s, u"PK_LIBERAPELVORAGESTOR"_s,
                          u"USUARIO, CODEMPRESA"_s);
    AplicaEstrutura(uR"(CADUSUA: USAGESTOR INTEIRO default "0";
        LIBERAPEDIDO: USUARIOREQUERENTE VARCHAR10;
        PARAFAT: USANFELOTE INTEIRO default "0";
        new table LIBERACOES (ID INTEIRO default "0" not null, CODEMPRESA VARCHAR2,
            TIPODOCUMENTO VARCHAR2, DOCUMENTO VARCHAR15, ROTINA INTEIRO default "0",
            USUARIO VARCHAR10, TIPOSOLICITACAO INTEIRO default "0", TIPOLIBERACAO VARCHAR10,
            CODPROD VARCHAR6, CODGRADE VARCHAR4, ID_ITEM INTEIRO default "0",
            QUANTIDADE NUMERICO))"_s);
    PGaranteChavePrimaria(u"LIBERACOES"_s, u"PK_LIBERACOES"_s, u"ID"_s);
    AplicaEstrutura(uR"(PARAFAT: CALCULAIMPOSTOPORVALOR INTEIRO default "0";
        TABETQ: TABELA VARCHAR32, TABELACHAVE VARCHAR32;
        PARACMP: WB_USASSL VARCHAR1 default "N";
        PEDIDOC: TURNO VARCHAR2; ENCEFAT: TURNO VARCHAR2;
        PARAREC: ZERARJUROS VARCHAR500)"_s);
}

void TAtualizaBaseDados::PCnaeDasFiliais()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODEMPRESA, TRIM(CODCNAE) FROM FILIAIS WHERE COALESCE(TRIM(CODCNAE), '') <> "
            u"''"_s);
    std::vector<std::pair<QString, QString>> filiais;
    for (qry.Open(); !qry.Eof(); qry.Next())
        filiais.emplace_back(qry.Fields(0).AsString(), qry.Fields(1).AsString());
    qry.Close();
    const QString contexto = u"Script 21.08: Ocorreu um erro ao atualizar a tabela \"%1\". "_s;
    for (const auto &[filial, cnae] : filiais) {
        ExecutaSQL(u"INSERT INTO CNAE (CODIGOCNAE) SELECT :CNAE FROM RDB$DATABASE WHERE NOT "
                   u"EXISTS (SELECT 1 FROM CNAE WHERE CODIGOCNAE = :CNAE)"_s,
                   contexto.arg(u"CNAE"_s), true, TCondicao().Valor(u"CNAE"_s, cnae));
        ExecutaSQL(u"INSERT INTO CNAEPORFILIAL (CODIGOCNAE, CODEMPRESA, CNAEPRINCIPAL) SELECT "
                   u":CNAE, :FILIAL, 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                   u"CNAEPORFILIAL WHERE CODIGOCNAE = :CNAE AND CODEMPRESA = :FILIAL)"_s,
                   contexto.arg(u"CNAEPORFILIAL"_s), true,
                   TCondicao().Valor(u"CNAE"_s, cnae).Valor(u"FILIAL"_s, filial));
    }
}
