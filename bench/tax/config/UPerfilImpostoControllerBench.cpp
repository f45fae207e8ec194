// The tax profile of one invoice item with both variant switches on (classification order 1,
// segment order 2) and an item that has both codes: the default, the classification and the
// combined variants are each found, as a typical item of a store that keys its profiles by
// classification and segment meets them. 50 profiles of 10 products each, four variants of 27
// states per profile. Measured: buscaPerfilImpostoNF through the controller, against the same
// statements (the two order parameters, then per step the profile query, its operation, its
// variant and the variant's states) through the raw Firebird API, prepared, bound, fetched and
// every column decoded, each in a transaction of its own, on the same database in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/LeituraCrua.h"
#include "bench/support/Razao.h"
#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/CodePage1252.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tax/config/UPerfilImpostoController.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <firebird/Interface.h>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-perfil-XXXXXX"_s);
    return p;
}

TFbConexao &conexao()
{
    static TFbConexao conexao;
    static std::once_flag aberto;
    std::call_once(aberto, [] {
        BancoNovo::abre(conexao, pasta());
        BancoNovo::executa(
            conexao,
            u"EXECUTE BLOCK AS DECLARE P INTEGER = 1; DECLARE V INTEGER; DECLARE I INTEGER; "
            "DECLARE E INTEGER; BEGIN WHILE (P <= 50) DO BEGIN "
            "INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (:P, 1, 'PERFIL ' || :P); "
            "INSERT INTO PERFILIMPOSTO_FILIAL (ID, ID_PERFILIMPOSTO, CODEMPRESA) VALUES (0, :P, "
            "'01'); "
            "INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER, CST, CSOSN, CFOP) "
            "VALUES (0, :P, '001', '000', '0102', '5102'); "
            "I = 1; WHILE (I <= 10) DO BEGIN INSERT INTO PERFILIMPOSTO_ITENS (ID, "
            "ID_PERFILIMPOSTO, CODPROD) VALUES (0, :P, "
            "LPAD(CAST((:P - 1) * 10 + :I AS INTEGER), 6, '0')); "
            "I = I + 1; END "
            "V = 0; WHILE (V < 4) DO BEGIN "
            "INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, CODCLASSIFICACAOFISCAL, "
            "CODSEGMENTO, PADRAO, ALIQIPI, CSTIPI, STPIS, CSTPIS, ALIQPIS, STCOFINS, CSTCOFINS, "
            "ALIQCOFINS) VALUES (:P * 10 + :V, :P, IIF(:V IN (1, 3), 'C1', NULL), "
            "IIF(:V IN (2, 3), 'S1', NULL), IIF(:V = 0, 1, 0), 5, '50', 0, '01', 1.65, 0, '01', "
            "7.6); "
            "E = 1; WHILE (E <= 27) DO BEGIN INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, "
            "ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, CSOSN, CFOP, ALIQICMS, "
            "BASEICMS, ALIQICMSST, BASEICMSST, MVAICMSST, ALIQFCP, ALIQFCPST, MOTIVODESONERACAO) "
            "VALUES (0, :P, :P * 10 + :V, LPAD(:E, 2, '0'), '000', '0102', '5102', 18, 100, 0, "
            "0, 0, 2, 0, 0); E = E + 1; END "
            "V = V + 1; END "
            "P = P + 1; END END"_s);
        PastaAplicacao::DefineCaminho(pasta().path());
        TConexao::get().DefineParametrosConexaoTemp(pasta().filePath(u"ESTOQUE.FDB"_s), u"SYSDBA"_s,
                                                    u"masterkey"_s);
        TPerfilimposto_config config;
        config.Usaclassificacaofiscal = true;
        config.Usasegmento = true;
        TParametrosBO::getInstancia().AlteraOuInsereConfigPerfilImposto(config);
        TParametrosBO::AlteraOuInsereParaDiv(u"ORDEM_CLASFISCAL_PERFIL"_s, u"I"_s, u"1"_s);
        TParametrosBO::AlteraOuInsereParaDiv(u"ORDEM_SEGMENTO_PERFIL"_s, u"I"_s, u"2"_s);
    });
    return conexao;
}

const QString g_produto = u"000255"_s; // of profile 26

void BM_PerfilController(benchmark::State &estado)
{
    conexao();
    TPerfilImpostoController &controlador = TPerfilImpostoController::getInstancia();
    const std::optional<TPerfilimposto> perfil =
        controlador.buscaPerfilImpostoNF(g_produto, u"01"_s, u"001"_s, u"C1"_s, u"S1"_s);
    if (!perfil || perfil->Tributacao.Id != 263 || perfil->TributacaoUF.size() != 27)
        throw std::runtime_error("the combined variant was not found: "
                                 + (perfil ? std::to_string(perfil->Tributacao.Id) + " "
                                                 + std::to_string(perfil->TributacaoUF.size())
                                           : std::string("no profile")));
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            controlador.buscaPerfilImpostoNF(g_produto, u"01"_s, u"001"_s, u"C1"_s, u"S1"_s));
}

// --- the floor: the same statements, bare --------------------------------------------------

struct TCru
{
    Firebird::IAttachment *anexo;
    TFbConexao &conexao;
    Firebird::ThrowStatusWrapper &status;

    int consulta(const QString &pSql, const std::vector<QString> &pValores)
    {
        Firebird::ITransaction *tr = conexao.NovaTransacao();
        const LeituraCrua::TLidas lidas = LeituraCrua::consultaComTextos(
            anexo, tr, status, CodePage1252::Codifica(pSql).constData(), pValores);
        tr->commit(&status);
        // the ID the statement found, or 1 for a row without one
        return lidas.linhas == 0 ? 0 : std::max(lidas.primeiroInteiro, 1);
    }
};

const QString g_sqlPerfil =
    u"SELECT FIRST 1 PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO "
    "FROM PERFILIMPOSTO_ITENS "
    "INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_OPERACAO ON PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF ON PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "WHERE PERFILIMPOSTO_ITENS.CODPROD = ? "
    "AND PERFILIMPOSTO.ATIVO = 1 "
    "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = ? "
    "AND PERFILIMPOSTO_OPERACAO.CODOPER = ?"_s;

/// One step: the profile query with its variant condition, then its three reads.
void passoCru(TCru &pCru, const QString &pClasFiscal, const QString &pSegmento)
{
    std::vector<QString> valores{g_produto, u"01"_s, u"001"_s};
    QString sql = g_sqlPerfil;
    if (pClasFiscal.isEmpty() && pSegmento.isEmpty()) {
        sql += u"\nAND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 1"_s;
    } else {
        sql += u"\nAND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 0"_s;
        if (!pClasFiscal.isEmpty()) {
            sql += u"\nAND PERFILIMPOSTO_TRIBUTACAO.CODCLASSIFICACAOFISCAL = "
                   "CAST(? AS VARCHAR(100))"_s;
            valores.push_back(pClasFiscal);
        }
        if (!pSegmento.isEmpty()) {
            sql += u"\nAND PERFILIMPOSTO_TRIBUTACAO.CODSEGMENTO = "
                   "CAST(? AS VARCHAR(100))"_s;
            valores.push_back(pSegmento);
        }
    }
    const int perfil = pCru.consulta(sql, valores);
    if (perfil == 0)
        return;
    const QString id = QString::number(perfil);
    pCru.consulta(u"SELECT * FROM PERFILIMPOSTO_OPERACAO  WHERE ID_PERFILIMPOSTO = ? AND "
                  "CODOPER = ?"_s,
                  {id, u"001"_s});
    const int variante =
        pCru.consulta(u"SELECT * FROM PERFILIMPOSTO_TRIBUTACAO\n WHERE ID_PERFILIMPOSTO = ?\rAND "
                      "COALESCE(CODCLASSIFICACAOFISCAL, '') = CAST(? AS VARCHAR(100))\rAND "
                      "COALESCE(CODSEGMENTO, '') = CAST(? AS VARCHAR(100))"_s,
                      {id, pClasFiscal, pSegmento});
    pCru.consulta(u"SELECT * FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = ? AND "
                  "ID_PERFILIMPOSTO_TRIBUTACAO = ?"_s,
                  {id, QString::number(variante)});
}

void BM_PerfilCru(benchmark::State &estado)
{
    TFbConexao &c = conexao();
    Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    TCru cru{c.Anexo(), c, status};
    const QString paraDiv = u"SELECT ID_DESCRICAO, TIPO, CAMPOSTRING, CAMPOCHAR, CAMPODATE, "
                            "CAMPOINTEGER, CAMPOFLOAT, CAMPOBLOB FROM PARADIV WHERE ID_DESCRICAO = "
                            "?"_s;
    for (auto _ : estado) {
        cru.consulta(paraDiv, {u"ORDEM_CLASFISCAL_PERFIL"_s});
        cru.consulta(paraDiv, {u"ORDEM_SEGMENTO_PERFIL"_s});
        passoCru(cru, QString(), QString());
        passoCru(cru, u"C1"_s, QString());
        passoCru(cru, u"C1"_s, u"S1"_s);
    }
    status.dispose();
}

} // namespace

BENCHMARK(BM_PerfilController)->Name("perfil_controlador")->Iterations(300)->Repetitions(3);
BENCHMARK(BM_PerfilCru)->Name("perfil_api_crua")->Iterations(300)->Repetitions(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    conexao(); // built before the clock starts
    return executaComparacoes(argc, argv,
                              {{"perfil_lookup", "perfil_controlador", "perfil_api_crua"}});
}
