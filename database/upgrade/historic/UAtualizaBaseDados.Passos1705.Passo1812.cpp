// Step 18.12 of the historic upgrader: NF-e layout 3.10, the NFS-e services per municipality,
// card brands and acquirer codes, commission by sales target, the payment of shop orders and
// several parameters turned from text flags into integers.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Catalogo.h"

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using TFormaPasso1812 = TAtualizaBaseDados::TFormaErro;

/// "HH:MM" less one minute, as "HH:MM:00"; empty when the text is not of that form.
QString minutoAntes(const QString &pHora)
{
    if (pHora.size() < 5 || pHora.at(2) != u':')
        return {};
    bool horaOk = false;
    bool minutoOk = false;
    int hora = pHora.left(2).toInt(&horaOk);
    int minuto = pHora.mid(3, 2).toInt(&minutoOk);
    if (!horaOk || !minutoOk)
        return {};
    // Midnight less a minute is 23:59 of the day before, not an hour -1.
    if (--minuto < 0) {
        minuto = 59;
        hora = (hora + 23) % 24;
    }
    return u"%1:%2:00"_s.arg(hora, 2, 10, QChar(u'0')).arg(minuto, 2, 10, QChar(u'0'));
}

/// The emission time of invoices that have a leaving time only, in one transaction. A leaving
/// time not of the form HH:MM is left without emission time; any failure undoes the run and is
/// reported, and the step goes on.
void horaDeEmissao(TAtualizaBaseDados &a)
{
    try {
        a.IniciaTransacao(1);
        std::vector<std::tuple<QString, QString, QString, QString>> notas;
        {
            TQueryBdeDbExpress qry(a.vConexao);
            qry.SQL(u"SELECT CODEMPRESA, NUMNF, SERIE, HORASAIDA FROM NFSAIDC WHERE "
                    u"COALESCE(HORASAIDA, '') <> '' AND COALESCE(HORAEMISSAO, '') = ''"_s);
            for (qry.Open(); !qry.Eof(); qry.Next()) {
                const QString hora = minutoAntes(qry.Fields(3).AsString().trimmed());
                if (!hora.isEmpty())
                    notas.emplace_back(qry.Fields(0).AsString(), qry.Fields(1).AsString(),
                                       qry.Fields(2).AsString(), hora);
            }
        }
        TQueryBdeDbExpress qry(a.vConexao);
        qry.SQL(u"UPDATE NFSAIDC SET HORAEMISSAO = :HORA WHERE CODEMPRESA = :EMPRESA AND "
                u"NUMNF = :NUMNF AND SERIE = :SERIE"_s);
        for (const auto &[empresa, numero, serie, hora] : notas) {
            qry.ParamByName(u"HORA"_s).AsString(hora);
            qry.ParamByName(u"EMPRESA"_s).AsString(empresa);
            qry.ParamByName(u"NUMNF"_s).AsString(numero);
            qry.ParamByName(u"SERIE"_s).AsString(serie);
            qry.ExecSql();
        }
        a.ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        a.CancelaTransacao(1);
        a.RegistraErro(u"PAtualizaHoraEmissao TAB: NFSAIDC "_s, u"Exceção: "_s + mensagemDe(e));
    }
}

/// Every branch's NF-e parameters on layout 3.10; a failure is reported and the step goes on.
void nfeVersao310(TAtualizaBaseDados &a)
{
    try {
        a.ExecutaSQL(u"UPDATE PARANFE SET VERSAOLAYOUT = :V, VERSAOAPL = :V, VERSAOCABECXML = :V, "
                     u"VERSAODADOSCABECXML = :V, VERSAOCANCXML = :V, VERSAOENVILOTEXML = :V, "
                     u"VERSAOPROCLOTEXML = :V, VERSAOCONSSITXML = :V, VERSAOINUTXML = :V, "
                     u"VERSAOPROCDISTXML = :V"_s,
                     u"PAlterarParaNFEv200_310 TAB: PARANFE "_s, true,
                     TCondicao().Valor(u"V"_s, u"3.10"_s));
    } catch (const std::exception &) {
        // Reported under the routine's context.
    }
}

/// The NFS-e services of a product per municipality: the lists take the municipality of the
/// branch that issues NFS-e (or NF-e), and the products' activities are copied per municipality.
void servicosPorMunicipio(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(new table SERVICO_CODATIVIDADE (CODPROD VARCHAR6 not null,
            CODMUNICIPIO VARCHAR7 not null, CODIGOATIVIDADE VARCHAR15 not null,
            CODIGOLISTASERVICO VARCHAR15);
        key PK_SERVICO_CODATIVIDADE on SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO);
        LISTASERVICOSNFSE: CODMUNICIPIO VARCHAR7)"_s);
    if (!a.VerificaExistencia(QString(), u"LISTASERVICOSNFSE"_s, 1))
        return;
    const auto municipioDe = [](const QString &pParametros) {
        return u"(SELECT FIRST 1 C.CODMUNICIPIO FROM FILIAIS F JOIN CIDADES C ON C.CODCIDADE = "
               u"F.CODCIDADE WHERE EXISTS (SELECT 1 FROM "_s
               + pParametros
               + u" P WHERE P.CODEMPRESA = F.CODEMPRESA AND COALESCE(P.TIPOAMBIENTE, '') <> '') "
                 u"ORDER BY F.CODEMPRESA)"_s;
    };
    a.ExecutaSQL(u"UPDATE LISTASERVICOSNFSE SET CODMUNICIPIO = COALESCE("_s
                     + municipioDe(u"PARANFSE"_s) + u", "_s + municipioDe(u"PARANFE"_s)
                     + u", '') WHERE COALESCE(CODIGOATIVIDADE, '') <> '' AND "
                       u"COALESCE(CODMUNICIPIO, '') = ''"_s,
                 u"Script 18.12: ATUALIZA CODMUNICIPIO LISTA DE SERVIÇO"_s, true);
    a.ExecutaSQL(u"UPDATE LISTASERVICOSNFSE SET CODMUNICIPIO = '' WHERE CODMUNICIPIO IS NULL"_s,
                 u"Script 18.12: ATUALIZA CODMUNICIPIO LISTA DE SERVIÇO"_s, true);
    a.AplicaEstrutura(u"LISTASERVICOSNFSE: CODMUNICIPIO VARCHAR7 not null"_s);
    if (a.VerificaExistencia(QString(), u"PRODUTODETALHE"_s, 1))
        a.ExecutaSQL(
            u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
            u"CODIGOLISTASERVICO) SELECT DISTINCT D.CODPROD, L.CODMUNICIPIO, D.CODIGOATIVIDADE, "
            u"D.CODIGOLISTASERVICO FROM PRODUTODETALHE D JOIN LISTASERVICOSNFSE L ON "
            u"L.CODIGOATIVIDADE = D.CODIGOATIVIDADE AND L.CODIGOLISTASERVICO = "
            u"D.CODIGOLISTASERVICO WHERE NOT EXISTS (SELECT 1 FROM SERVICO_CODATIVIDADE S WHERE "
            u"S.CODPROD = D.CODPROD AND S.CODMUNICIPIO = L.CODMUNICIPIO)"_s,
            u"Script 18.12: INSERE LISTA DE SERVICOS POR FILIAL"_s, true);
    a.PGaranteChavePrimaria(u"LISTASERVICOSNFSE"_s, u"PK_LISTASERVICOSNFSE"_s,
                            u"CODIGOATIVIDADE, CODIGOLISTASERVICO, CODMUNICIPIO"_s);
}

/// TIPOVENDA.USARPRECO from text to integer, through TEMP; a run that failed after the text
/// column went finds the values in TEMP.
void usarPrecoInteiro(TAtualizaBaseDados &a)
{
    const QString contexto = u"Script 18.12: ATUALIZA TIPO VENDA"_s;
    QString tipo;
    funcoes::RetornaTipoCampo(a.vConexao, u"TIPOVENDA"_s, u"USARPRECO"_s, tipo);
    if (tipo == u"VARCHAR"_s) {
        a.AplicaEstrutura(u"TIPOVENDA: TEMP INTEIRO"_s);
        a.ExecutaSQL(u"UPDATE TIPOVENDA SET TEMP = USARPRECO"_s, contexto, false);
        a.ExcluiCampo(u"TIPOVENDA"_s, u"USARPRECO"_s);
    } else if (!tipo.isEmpty() || !a.VerificaExistencia(u"TEMP"_s, u"TIPOVENDA"_s, 2)) {
        return;
    }
    a.AplicaEstrutura(u"TIPOVENDA: USARPRECO INTEIRO"_s);
    a.ExecutaSQL(u"UPDATE TIPOVENDA SET USARPRECO = TEMP"_s, contexto, false);
    a.ExcluiCampo(u"TIPOVENDA"_s, u"TEMP"_s);
}

/// A price-block flag of PARAFAT ("S" or not) as the integer 1 or 0 in pNovo.
void bloqueioInteiro(TAtualizaBaseDados &a, const QString &pAntigo, const QString &pNovo,
                     const QString &pContexto)
{
    a.AplicaEstrutura(u"PARAFAT: "_s + pNovo + u" INTEIRO"_s);
    a.ExecutaSQL(u"UPDATE PARAFAT SET "_s + pNovo + u" = IIF("_s + pAntigo + u" = 'S', 1, 0)"_s,
                 pContexto, true);
}

void bloqueiosDePreco(TAtualizaBaseDados &a)
{
    if (a.VerificaExistencia(u"BLVDPRVISTA"_s, u"PARAFAT"_s, 2)) {
        bloqueioInteiro(a, u"BLVDPRVISTA"_s, u"BLOQUEARPRECOMENORQUEAVISTA"_s,
                        u"Atualizando campo BLOQUEARPRECOMENORQUEAVISTA."_s);
        a.AplicaEstrutura(u"PARAFAT: PEDESENHAMENORQUEAVISTAQUANDO INTEIRO default \"-1\""_s);
        a.ExecutaSQL(u"UPDATE PARAFAT SET PEDESENHAMENORQUEAVISTAQUANDO = -1"_s,
                     u"Atualizando campo PEDESENHAMENORQUEAVISTAQUANDO."_s, true);
        a.ExcluiCampo(u"PARAFAT"_s, u"BLVDPRVISTA"_s);
    }
    if (a.VerificaExistencia(u"BLOQPRLIQUIDOABAIXOPRVISTA"_s, u"PARAFAT"_s, 2)) {
        bloqueioInteiro(a, u"BLOQPRLIQUIDOABAIXOPRVISTA"_s, u"BLOQUEARPRECOLIQMENORQUEAVISTA"_s,
                        u"Atualizando campo BLOQUEARPRECOLIQMENORQUEAVISTA"_s);
        a.ExcluiCampo(u"PARAFAT"_s, u"BLOQPRLIQUIDOABAIXOPRVISTA"_s);
    }
}

/// The fixed-asset invoices keyed also by their origin, with a party that may be a supplier or
/// a customer (CODAGENTE).
void ciapPorOrigem(TAtualizaBaseDados &a)
{
    struct TTabelaCiap
    {
        const char16_t *tabela;
        const char16_t *chave;
        const char16_t *campos;
        const char16_t *contexto;
    };
    static const TTabelaCiap tabelas[] = {
        {u"CIAP_NF", u"PK_CIAP_NF",
         u"COD_IMOBILIZADO, CODEMPRESA, CODAGENTE, NUMERONF, SERIE, MODELO, ORIGEMNOTA",
         u"Atualiza Script 1812/Alterar campo CodFornec TAB: Ciap_Nf"},
        {u"CIAP_NFITEM", u"PK_CIAP_NFITEM",
         u"COD_IMOBILIZADO, CODEMPRESA, CODAGENTE, NUMERONF, SERIE, MODELO, CODPROD, ORIGEMNOTA",
         u"Atualiza Script 1812/Alterar campo CodFornec TAB: Ciap_NfItem"},
    };
    for (const TTabelaCiap &t : tabelas) {
        const QString tabela = QString::fromUtf16(t.tabela);
        if (!a.VerificaExistencia(QString(), tabela, 1))
            continue;
        const QString chave = QString::fromUtf16(t.chave);
        const QString campos = QString::fromUtf16(t.campos);
        if (a.VerificaExistencia(u"CODFORNEC"_s, tabela, 2)
            && !a.VerificaExistencia(u"CODAGENTE"_s, tabela, 2)) {
            // The key holds the column: it goes before the rename and comes back below.
            const QString atual = a.RetornaNomeChavePrimaria(tabela).trimmed();
            if (!atual.isEmpty())
                a.ExecutaSQL(u"ALTER TABLE "_s + tabela + u" DROP CONSTRAINT "_s + atual,
                             u"Remove "_s + chave, true);
            a.ExecutaSQL(u"ALTER TABLE "_s + tabela + u" ALTER COLUMN CODFORNEC TO CODAGENTE"_s,
                         QString::fromUtf16(t.contexto), true);
        }
        a.AplicaEstrutura(tabela + uR"(: ORIGEMNOTA VARCHAR1 default "T" not null,
                              CODAGENTE VARCHAR8, NUMERONF VARCHAR10)"_s);
        a.PGaranteChavePrimaria(tabela, chave, campos);
    }
}
} // namespace

void TAtualizaBaseDados::PRenomeiaCodigoOperadora(const QStringList &pTabelas)
{
    for (const QString &tabela : pTabelas) {
        if (!VerificaExistencia(u"OPERADORA"_s, tabela, 2)
            || VerificaExistencia(u"CODOPERADORA"_s, tabela, 2))
            continue;
        ExecutaSQL(u"ALTER TABLE "_s + tabela + u" ALTER COLUMN OPERADORA TO CODOPERADORA"_s,
                   u"Atualiza Script 1812/Alterar campo Operadora TAB: "_s + tabela, true);
        // The one-character codes keep their values in the wider column, of the domain the
        // other acquirer codes have.
        ExecutaSQL(u"ALTER TABLE "_s + tabela + u" ALTER CODOPERADORA TYPE VARCHAR2"_s,
                   u"Erro ao alterar o tamanho do campo CODOPERADORA da tabela "_s + tabela
                       + u". "_s,
                   true);
    }
}

void TAtualizaBaseDados::pAtualizaScript1812(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 18.12"_s, TFormaPasso1812::Relatorio, [&] {
        AplicaEstrutura(u"INUTILIZACAONFE: SERIE VARCHAR3"_s);
        // The NFC-e event service moves to version 1.00.
        ExecutaSQL(u"DELETE FROM PARANFCEWS WHERE VERSAOXML = '3.10' AND TIPOWS = '4'"_s,
                   u"Script 18.12: ATUALIZA WEBSERVICES NFC-E EVENTO"_s, true);
        AplicaEstrutura(uR"(PARANFCE: FLAGMONITOR DATA;
            COMPLNFCE: XMLLOTE BLOB50)"_s);
        if (VerificaExistencia(QString(), u"DCTF_PISCOFINS"_s, 1))
            PGaranteChavePrimaria(u"DCTF_PISCOFINS"_s, u"PK_DCTF_PISCOFINS"_s,
                                  u"CODRECEITA, PISCOFINS"_s);
        if (VerificaExistencia(u"CONTSER_BI_VALIDAENTRADAS"_s, u"CONTSER"_s, 6))
            ExecutaSQL(u"DROP TRIGGER CONTSER_BI_VALIDAENTRADAS"_s, u"Exclui Trigger inválida."_s,
                       true);
        AplicaEstrutura(
            u"TIPOVENDA: VALIDAPRAZOCONVENIO VARCHAR1, VALIDAPRAZOFINANCEIRA VARCHAR1"_s);
        if (VerificaExistencia(QString(), u"PRAZOSTIPOVENDA"_s, 1)) {
            ExecutaSQL(u"UPDATE TIPOVENDA T SET T.VALIDAPRAZOCONVENIO = 'S', "
                       u"T.VALIDAPRAZOFINANCEIRA = 'S' WHERE NOT EXISTS (SELECT 1 FROM "
                       u"PRAZOSTIPOVENDA P WHERE P.CODTVENDA = T.CODTVENDA)"_s,
                       u"Script COR18.10: Atualiza Tipo de Venda sem prazo."_s, true);
            ExecutaSQL(u"UPDATE TIPOVENDA T SET T.VALIDAPRAZOCONVENIO = 'N', "
                       u"T.VALIDAPRAZOFINANCEIRA = 'N' WHERE T.VALIDAPRAZOCONVENIO IS NULL AND "
                       u"T.VALIDAPRAZOFINANCEIRA IS NULL AND EXISTS (SELECT 1 FROM "
                       u"PRAZOSTIPOVENDA P WHERE P.CODTVENDA = T.CODTVENDA)"_s,
                       u"Script COR18.10: Atualiza Tipo de Venda com prazo."_s, true);
        }
        AplicaEstrutura(u"CLIENTE: IDCLIENTEJAVA INTEIRO; PARAFAT: REGIAO01 VARCHAR100"_s);
        servicosPorMunicipio(*this);
        AplicaEstrutura(uR"(PARANF: PERMITEALTERARPDVIMPORTADO VARCHAR1 default "S";
            PARANFE: ATUALIZOUXSD VARCHAR1 default "N";
            NFSAIDC: HORAEMISSAO VARCHAR8;
            CLIENTE: DOCUMENTOESTRANGEIRO VARCHAR20;
            PEDIDOCCOMPL: VIATRANSP VARCHAR2, AFRMM NUMERICO;
            COMPLNFE: VIATRANSP VARCHAR2, AFRMM NUMERICO)"_s);
        static const TAtualizaBaseDados::TArquivoXsd xsds[] = {
            {u"PCN", 1, u"envEventoCancNFe_v1.00.xsd"},
            {u"PCN", 2, u"procEventoCancNFe_v1.00.xsd"},
            {u"NFE", 2, u"tiposBasico_v3.10.xsd"},
            {u"NFE", 3, u"leiauteNFe_v3.10.xsd"},
            {u"NFE", 4, u"nfe_v3.10.xsd"},
            {u"NPD", 1, u"leiauteNFe_v3.10.xsd"},
            {u"NPD", 2, u"procNFe_v3.10.xsd"},
            {u"IMP", 1, u"leiauteNFe_v3.10.xsd"},
            {u"IMP", 2, u"procNFe_v3.10.xsd"},
        };
        for (const TAtualizaBaseDados::TArquivoXsd &xsd : xsds)
            PAlterarParaNFeXsdVersao(QString::fromUtf16(xsd.Tipo), xsd.Ordem,
                                     QString::fromUtf16(xsd.Arquivo), u"3.10"_s);
        AplicaEstrutura(u"FILIAIS: INDEXIGIBILIDADEISS VARCHAR2, INDINCENTIVOFISCAL VARCHAR1"_s);
        horaDeEmissao(*this);
        ExecutaSQL(u"DELETE FROM PARANFEWS WHERE VERSAOXML = '1.10'"_s,
                   u"Script 18.12: ATUALIZA PARANFEWS"_s, false);
        // Every branch extracts its schema files again at its next NF-e use.
        ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
                   u"Script 18.12: ATUALIZA PARAMETRO XSD"_s, true);
        nfeVersao310(*this);
        PassaWebServicesNFePara310();
        // After the rows of older versions went: the key refuses two versions of one service.
        AplicaEstrutura(u"key PK_PARANFEWS on PARANFEWS (UFWS, TIPOWS, TIPOAMB)"_s);
        AplicaEstrutura(uR"(PARAECOM: QTDEDIASENTREGA INTEIRO, CODBANCO VARCHAR4, CONTA VARCHAR15,
                AGENCIA VARCHAR5, CODPRAZO VARCHAR5;
            CARTCON: FORMAPAGAMENTOECOM INTEIRO, NUMEROPARCELAECOM INTEIRO;
            new table COMPLEMENTOPEDIDOECOM (CODEMPRESA CHAR2 not null, TIPOPEDIDO CHAR2 not null,
                CODPEDIDO CHAR8 not null, IDPEDIDOECOM INTEIRO, FORMAPAGAMENTO INTEIRO,
                CODTRANSACAO VARCHAR100, DATAPAGAMENTO DATA, VALORPAGO NUMERICO,
                REFERENCIAPEDIDO VARCHAR100, CODBANCO VARCHAR4, AGENCIA VARCHAR5, CONTA VARCHAR15,
                CODPRAZO VARCHAR5, CODCONVENIO VARCHAR4, QTDEPARCELAECOM INTEIRO,
                PAGONALOJA VARCHAR1 default "N");
            key PK_COMPLEMENTOPEDIDOECOM on COMPLEMENTOPEDIDOECOM (CODEMPRESA, TIPOPEDIDO, CODPEDIDO);
            new table SUBGRADE_APELIDO (CODSUBGRADE VARCHAR2 not null, APELIDO VARCHAR30);
            key PK_SUBGRADE_APELIDO on SUBGRADE_APELIDO (CODSUBGRADE);
            CDOPERC: ANTECIPAICMSARROZ VARCHAR1 default "N")"_s);
        if (TamanhoDeclarado(u"COMPLNFE"_s, u"NUMNFORIGCOMPL"_s) == 8)
            ExecutaSQL(u"ALTER TABLE COMPLNFE ALTER NUMNFORIGCOMPL TYPE VARCHAR(9)"_s,
                       u"Erro ao alterar o tamanho do campo NUMNFORIGCOMPL da tabela COMPLNFE! "_s,
                       true);
        AplicaEstrutura(uR"(COMPLNFCE: CPFCNPJ VARCHAR20, NOME VARCHAR60, EMAIL VARCHAR100;
            PARAPED: PERMITIRPEDIDOSAIDA INTEIRO default "2")"_s);
        if (VerificaExistencia(QString(), u"PARAPED"_s, 1))
            ExecutaSQL(u"Update PARAPED Set PERMITIRPEDIDOSAIDA = 2 Where PERMITIRPEDIDOSAIDA IS "
                       u"NULL"_s,
                       u"Script COR18.10: Tipo pedido faturado no DezovuDi."_s, true);
        AplicaEstrutura(u"NFSAIDC: CODIGOOPERADOR VARCHAR5"_s);
        // The operator of each NFC-e: the user who keyed in its order.
        ExecutaSQL(u"UPDATE NFSAIDC N SET N.CODIGOOPERADOR = (SELECT FIRST 1 O.CODOPER FROM "
                   u"CADOPER O JOIN PEDIDOC P ON P.USUARIO = O.USUARIO WHERE P.CODEMPRESA = "
                   u"N.CODEMPRESA AND P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODPEDIDO = N.CODPEDIDO) "
                   u"WHERE N.SERIE BETWEEN '10' AND '79' AND N.CODIGOOPERADOR IS NULL AND "
                   u"N.CANCELADO <> 'S'"_s,
                   u"Script 18.12: Correção do código do operador da NFC-e."_s, true);
        AplicaEstrutura(uR"(index DOCUREC_IDX4 on DOCUREC (CODAUTORIZACAO, DOCTOAUTORIZACAO);
            index DOCUREC_IDX5 on DOCUREC (DT_EMISSAO, CODEMPRESA);
            PARANFE: IMPVENDEDORDANFE VARCHAR1 default "N";
            PARAPDV: LOGOMARCA VARCHAR250;
            ENCEFAT: VLRTICKET NUMERICO;
            PARANF: PERMITEPRODBASEISSQN VARCHAR1 default "N")"_s);
        usarPrecoInteiro(*this);
        AplicaEstrutura(u"CDOPERC: SIMPLESFAT VARCHAR1"_s);
        bloqueiosDePreco(*this);
        AplicaEstrutura(uR"(new table COMISSAOPORMETA (CODMETA VARCHAR4 not null,
                DESCONTOINI NUMERICO not null, DESCONTOFIM NUMERICO not null,
                COMISSAO NUMERICO not null);
            key PK_IDMETA on COMISSAOPORMETA (CODMETA);
            new table METAPORVALOR (CODVENDEDOR VARCHAR4 not null, MESANO VARCHAR7,
                META NUMERICO, BASE NUMERICO);
            key PK_METAPORVALOR on METAPORVALOR (CODVENDEDOR, MESANO);
            new table OPERADORA (CODOPERADORA VARCHAR2 not null, DESCRICAO VARCHAR15);
            key PK_OPERADORA on OPERADORA (CODOPERADORA);
            new table BANDEIRACARTAO (CODOPERADORA VARCHAR2 not null, CODBANDEIRA VARCHAR5 not null,
                DESCRICAO VARCHAR40);
            key PK_BANDEIRACARTAO on BANDEIRACARTAO (CODBANDEIRA, CODOPERADORA);
            new table PRODUTOBANDEIRACARTAO (CODOPERADORA VARCHAR2 not null,
                CODPRODUTOBANDEIRA VARCHAR10 not null, DESCRICAO VARCHAR40);
            key PK_PRODUTOBANDEIRACARTAO on PRODUTOBANDEIRACARTAO
                (CODPRODUTOBANDEIRA, CODOPERADORA);
            RETORNOOPERADORASDECARTAO: CODBANDEIRA VARCHAR5, CODPRODUTOBANDEIRA VARCHAR10;
            DOCUREC: CODBANDEIRA VARCHAR5, CODPRODUTOBANDEIRA VARCHAR10)"_s);
        PRenomeiaCodigoOperadora({u"RETORNOOPERADORASDECARTAO"_s, u"ARQRETORNOOPERADORASDECARTAO"_s,
                                  u"CONTRATOOPERADORACARTAOCREDITO"_s});
        AplicaEstrutura(uR"(PARAREC: SOLICSENHAAJUSTAUTODIF VARCHAR1 default "S",
            TIPOAGRUP_EFETIVACREDITO INTEIRO default "0")"_s);
        if (VerificaExistencia(QString(), u"RETORNOOPERADORASDECARTAO"_s, 1)) {
            ExecutaSQL(u"UPDATE RETORNOOPERADORASDECARTAO SET DTMOVIBAN = NULL WHERE DTMOVIBAN <= "
                       u"'1990.12.31'"_s,
                       u"Atualizando campo DTMOVIBAN tabela RETORNOOPERADORASDECARTAO."_s, true);
            ExecutaSQL(u"UPDATE RETORNOOPERADORASDECARTAO SET DATABAIXA = NULL WHERE DATABAIXA <= "
                       u"'1990.12.31'"_s,
                       u"Atualizando campo DATABAIXA tabela RETORNOOPERADORASDECARTAO."_s, true);
        }
        ciapPorOrigem(*this);
        AplicaEstrutura(uR"(PARANFSE: UTILIZAOFFLINEG2KA VARCHAR1 default "N";
            CST: VERSION DATA, IDCSTJAVA INTEIRO;
            PARAMPDV: USACODE128 VARCHAR1 default "N";
            NFENTRC: NAOAPROVEITAICMSST VARCHAR1;
            NFENTRCMAT: NAOAPROVEITAICMSST VARCHAR1)"_s);
        if (EmpresaComMvaNaReducaoDaBase()) {
            AplicaEstrutura(u"PARAFAT: USARMVACADPRODREDUCAOBASE VARCHAR1 default \"S\""_s);
            ExecutaSQL(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'S'"_s,
                       u"Erro ao atualizar o parâmetro de MVA para cálculo de ST."_s, true);
        } else {
            AplicaEstrutura(u"PARAFAT: USARMVACADPRODREDUCAOBASE VARCHAR1 default \"N\""_s);
        }
        AplicaEstrutura(u"PARAREC: LIQLOTEGERAFINANCORIGEM VARCHAR1 default \"S\""_s);
    });
}
