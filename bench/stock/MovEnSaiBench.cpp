// A manual stock entry of 300 items posted through the screen's Ok (row checks, MVENTSAI rows,
// stock movements through the database's procedure, audit and mirror rows, in one transaction),
// against the floor of the same work done bare: 300 prepared inserts into MVENTSAI plus 300 calls
// of the stock procedure in one transaction. Same new database, same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TStringGrid.h"
#include "stock/movements/MovEnSai.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr int g_itensMovEnSai = 300;

QTemporaryDir &pastaMovEnSai()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-movensai-XXXXXX"_s);
    return p;
}

TFbConexao &conexaoMovEnSai()
{
    return TConexao::get().getConn();
}

QString codProdMovEnSai(int pItem)
{
    return u"%1"_s.arg(pItem, 6, 10, QChar(u'0'));
}

void executaMovEnSai(const QString &pSql)
{
    BancoNovo::executa(conexaoMovEnSai(), pSql);
}

void preparaBancoMovEnSai()
{
    {
        TFbConexao criacao;
        BancoNovo::abre(criacao, pastaMovEnSai());
        criacao.Fecha();
    }
    PastaAplicacao::DefineCaminho(pastaMovEnSai().path());
    TConexao::get().DefineParametrosConexaoTemp(pastaMovEnSai().filePath(u"ESTOQUE.FDB"_s),
                                                u"SYSDBA"_s, u"masterkey"_s);
    TParametrosBO::DestroyInstancia();
    funcoes::CodEmpresaAtual = u"01"_s;
    funcoes::DataMovimentoAtual = u"15/03/2024"_s;
    funcoes::UsuarioAtual = u"ADMIN"_s;
    executaMovEnSai(u"DELETE FROM PARAFAT"_s);
    executaMovEnSai(u"INSERT INTO PARAFAT (CONTROLESERIE, CONTROLELOTE, INFPCUSTOENTSAI, "
                    "VALIDARESTOQUE, CHECAGRVESTENTSAI) VALUES ('N', 'N', 'S', 'N', 'N')"_s);
    executaMovEnSai(u"DELETE FROM PARATLM"_s);
    executaMovEnSai(u"INSERT INTO PARATLM (ESTOQUEEMTRANSITO, UN_SAIDA_PROD_FATOR_CONVERSAO) "
                    "VALUES ('N', 'N')"_s);
    for (int i = 1; i <= g_itensMovEnSai; ++i) {
        executaMovEnSai(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, GRADE, "
                        "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO) VALUES ('%1', 'PRODUTO %1', "
                        "'S', 'P', 0, 'UN', 'UN', 0)"_s.arg(codProdMovEnSai(i)));
        executaMovEnSai(
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
            "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', 0, 0)"_s.arg(codProdMovEnSai(i)));
    }
}

/// A box during the measured posting is a failure: it is printed and answered at once.
class TCaixaMovEnSaiBench : public TCaixaMensagens
{
public:
    bool Mostra(TTipoCaixa, const QString &, const QString &pTexto) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(pTexto));
        return false;
    }
};

void apagaMovEnSai()
{
    executaMovEnSai(u"DELETE FROM MVENTSAI"_s);
    executaMovEnSai(u"DELETE FROM MVGERAL"_s);
}

void BM_MovEnSaiGravacao(benchmark::State &estado)
{
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        apagaMovEnSai();
        TFMovEnSai tela(conexaoMovEnSai());
        tela.BtIncClick();
        tela.Dt_Movimento->setText(u"15/03/2024"_s);
        tela.TipoMov->setText(u"E"_s);
        tela.Documento->setText(u"B1"_s);
        tela.FValidaDocumento();
        tela.GridEntSai->setRowCount(g_itensMovEnSai + 1);
        for (int i = 1; i <= g_itensMovEnSai; ++i) {
            tela.GridEntSai->setCells(1, i, codProdMovEnSai(i));
            tela.GridEntSai->setCells(2, i, u"PRODUTO "_s + codProdMovEnSai(i));
            tela.GridEntSai->setCells(5, i, u"2"_s);
            tela.GridEntSai->setCells(6, i, u"1,50"_s);
        }
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        if (!tela.BtOkClick())
            estado.SkipWithError("the movement was not posted");
        total += Razao::segundosDesde(inicio);
    }
    Razao::registra(u"movensai_gravacao"_s, total / double(estado.iterations()));
}

void BM_MovEnSaiPiso(benchmark::State &estado)
{
    double total = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        apagaMovEnSai();
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        TFbConexao &conexao = conexaoMovEnSai();
        conexao.IniciaTransacao();
        TQueryBdeDbExpress insere(conexao);
        insere.SQL(u"INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
                   "CODGRADE, QUANTIDADE, VALORUNIT) VALUES (:E, :D, :T, :N, :P, :G, :Q, :V)"_s);
        TStoredProcBdeDbExpress proc(conexao);
        proc.StoredProcName(u"PGRAVA_MVGERAL"_s);
        const QDate data(2024, 3, 15);
        for (int i = 1; i <= g_itensMovEnSai; ++i) {
            insere.ParamByName(u"E"_s).AsString(u"01"_s);
            insere.ParamByName(u"D"_s).AsDate(data);
            insere.ParamByName(u"T"_s).AsString(u"E"_s);
            insere.ParamByName(u"N"_s).AsString(u"B1"_s);
            insere.ParamByName(u"P"_s).AsString(codProdMovEnSai(i));
            insere.ParamByName(u"G"_s).AsString(u"0000"_s);
            insere.ParamByName(u"Q"_s).AsFloat(2);
            insere.ParamByName(u"V"_s).AsFloat(1.5);
            insere.ExecSql();
            proc.ParamByName(u"pCodEmpresa"_s).AsString(u"01"_s);
            proc.ParamByName(u"pCodProd"_s).AsString(codProdMovEnSai(i));
            proc.ParamByName(u"pCodGrade"_s).AsString(u"0000"_s);
            proc.ParamByName(u"pDt_Movimento"_s).AsDateTime(QDateTime(data, QTime()));
            proc.ParamByName(u"pTipoAgente"_s).AsString(u"A"_s);
            proc.ParamByName(u"pCodigoAgente"_s).AsString(u"0000000000"_s);
            proc.ParamByName(u"pTipoMov"_s).AsString(u"05"_s);
            proc.ParamByName(u"pDocumento"_s).AsString(u"B1"_s);
            proc.ParamByName(u"pQuantidade"_s).AsFloat(2);
            proc.ParamByName(u"pPrecoCusto"_s).AsFloat(1.5);
            proc.ParamByName(u"pPrecoVenda"_s).AsFloat(0);
            proc.ParamByName(u"pPrecoEntrada"_s).AsFloat(0);
            proc.ParamByName(u"pTurno"_s).AsString(QString());
            proc.ParamByName(u"pUnidadeSaida"_s).AsString(QString());
            proc.ParamByName(u"pConverter_Quant_Preco"_s).AsString(u"N"_s);
            proc.ParamByName(u"pBaixar_Outro_Produto"_s).AsString(u"N"_s);
            proc.ParamByName(u"pOperacao"_s).AsString(u"I"_s);
            proc.ExecProc();
        }
        conexao.ConfirmaTransacao();
        total += Razao::segundosDesde(inicio);
    }
    Razao::registra(u"movensai_piso"_s, total / double(estado.iterations()));
}

BENCHMARK(BM_MovEnSaiGravacao)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MovEnSaiPiso)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TMessageUtil::instalaCaixa(std::make_unique<TCaixaMovEnSaiBench>());
    preparaBancoMovEnSai();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Razao::imprime(u"manual_post_300"_s, u"movensai_gravacao"_s, u"movensai_piso"_s);
    return 0;
}
