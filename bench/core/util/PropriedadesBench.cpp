// Property access by name against direct member access, on a model of the usual shape: ten
// columns of text, numbers and dates. Each loop reads (or writes) every column once, as the
// generic DAO does per row; names come as the database gives them, in upper case.
#include "bench/support/Razao.h"
#include "core/util/UClassFuncoes.Propriedades.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

class TProdutoBench
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(double Precovenda MEMBER Precovenda)
    Q_PROPERTY(double Precocusto MEMBER Precocusto)
    Q_PROPERTY(double Estoque MEMBER Estoque)
    Q_PROPERTY(double Aliqicm MEMBER Aliqicm)
    Q_PROPERTY(int Codgrupo MEMBER Codgrupo)
    Q_PROPERTY(QDate Dtcadastro MEMBER Dtcadastro)
    Q_PROPERTY(bool Ativo MEMBER Ativo)
public:
    QString Codprod;
    QString Descricao;
    QString Unidade;
    double Precovenda = 0.0;
    double Precocusto = 0.0;
    double Estoque = 0.0;
    double Aliqicm = 0.0;
    int Codgrupo = 0;
    QDate Dtcadastro;
    bool Ativo = false;
};

const std::array<QString, 10> colunas = {
    u"CODPROD"_s, u"DESCRICAO"_s, u"UNIDADE"_s,  u"PRECOVENDA"_s, u"PRECOCUSTO"_s,
    u"ESTOQUE"_s, u"ALIQICM"_s,   u"CODGRUPO"_s, u"DTCADASTRO"_s, u"ATIVO"_s};

TProdutoBench produto()
{
    return {u"000123"_s, u"PARAFUSO SEXTAVADO 3/8"_s, u"UN"_s, 1.25, 0.62, 1500, 18,
            7,           QDate(2024, 5, 2),           true};
}

std::array<QVariant, 10> valores()
{
    const TProdutoBench p = produto();
    return {QVariant(p.Codprod),    QVariant(p.Descricao),  QVariant(p.Unidade),
            QVariant(p.Precovenda), QVariant(p.Precocusto), QVariant(p.Estoque),
            QVariant(p.Aliqicm),    QVariant(p.Codgrupo),   QVariant(p.Dtcadastro),
            QVariant(p.Ativo)};
}

void BM_LeituraPorNome(benchmark::State &estado)
{
    const TProdutoBench modelo = produto();
    for (auto _ : estado)
        for (const QString &coluna : colunas)
            benchmark::DoNotOptimize(UClassFuncoes::TFuncoes::ValorPropriedade(modelo, coluna));
}

// The floor: the same ten values handed over as variants, written by hand.
void BM_LeituraDireta(benchmark::State &estado)
{
    TProdutoBench modelo = produto();
    for (auto _ : estado) {
        benchmark::DoNotOptimize(&modelo);
        benchmark::DoNotOptimize(QVariant(modelo.Codprod));
        benchmark::DoNotOptimize(QVariant(modelo.Descricao));
        benchmark::DoNotOptimize(QVariant(modelo.Unidade));
        benchmark::DoNotOptimize(QVariant(modelo.Precovenda));
        benchmark::DoNotOptimize(QVariant(modelo.Precocusto));
        benchmark::DoNotOptimize(QVariant(modelo.Estoque));
        benchmark::DoNotOptimize(QVariant(modelo.Aliqicm));
        benchmark::DoNotOptimize(QVariant(modelo.Codgrupo));
        benchmark::DoNotOptimize(QVariant(modelo.Dtcadastro));
        benchmark::DoNotOptimize(QVariant(modelo.Ativo));
    }
}

void BM_EscritaPorNome(benchmark::State &estado)
{
    TProdutoBench modelo;
    const auto linha = valores();
    for (auto _ : estado) {
        for (size_t i = 0; i < colunas.size(); ++i)
            UClassFuncoes::TFuncoes::PreenchePropriedade(modelo, colunas[i], linha[i]);
        benchmark::DoNotOptimize(&modelo);
    }
}

// The floor: the same row of variants stored by hand.
void BM_EscritaDireta(benchmark::State &estado)
{
    TProdutoBench modelo;
    const auto linha = valores();
    for (auto _ : estado) {
        benchmark::DoNotOptimize(linha.data());
        modelo.Codprod = linha[0].toString();
        modelo.Descricao = linha[1].toString();
        modelo.Unidade = linha[2].toString();
        modelo.Precovenda = linha[3].toDouble();
        modelo.Precocusto = linha[4].toDouble();
        modelo.Estoque = linha[5].toDouble();
        modelo.Aliqicm = linha[6].toDouble();
        modelo.Codgrupo = linha[7].toInt();
        modelo.Dtcadastro = linha[8].toDate();
        modelo.Ativo = linha[9].toBool();
        benchmark::DoNotOptimize(&modelo);
    }
}

} // namespace

BENCHMARK(BM_LeituraPorNome)->Name("leitura_por_nome")->Repetitions(5);
BENCHMARK(BM_LeituraDireta)->Name("leitura_direta")->Repetitions(5);
BENCHMARK(BM_EscritaPorNome)->Name("escrita_por_nome")->Repetitions(5);
BENCHMARK(BM_EscritaDireta)->Name("escrita_direta")->Repetitions(5);

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv,
                              {{"leitura_por_nome", "leitura_por_nome", "leitura_direta"},
                               {"escrita_por_nome", "escrita_por_nome", "escrita_direta"}});
}

#include "PropriedadesBench.moc"
