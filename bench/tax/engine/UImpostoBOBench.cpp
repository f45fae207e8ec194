// The taxes of a loaded sale of 990 goods items through the outgoing tax engine (the sale's
// context and profiles read once, the items through the sale aggregate, every goods routine in
// its order) against the same arithmetic in a plain loop over the same values, with the same
// rounding routines, in the same run.
#include "bench/support/BancoNovo.h"
#include "bench/support/Razao.h"
#include "catalog/products/UProduto.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "partners/records/UCliente.h"
#include "sales/UVenda.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UImpostoBO.h"
#include "tax/engine/UVendaTributada.h"

#include <QDir>
#include <QTemporaryDir>

#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int g_itensImpostoBOBench = 990;
constexpr int g_produtosImpostoBOBench = 30;

QTemporaryDir &pastaImpostoBOBench()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-impostos-XXXXXX"_s);
    return p;
}

TEstados estadoImpostoBOBench(double pAliqicm)
{
    TEstados e;
    e.Estado = u"SP"_s;
    e.Aliqicm = pAliqicm;
    return e;
}

/// A new database behind the program's connection, a branch of São Paulo that pays IPI, and a
/// sale to a company of São Paulo: operation with ICMS and IPI, items at 18 % (some with a
/// reduced base), IPI 10 %, PIS 1.65 % and COFINS 7.6 %.
TVenda &vendaImpostoBOBench()
{
    static TVenda venda;
    static std::once_flag pronta;
    std::call_once(pronta, [] {
        {
            TFbConexao criacao;
            BancoNovo::abre(criacao, pastaImpostoBOBench());
            for (const QString &sql :
                 {u"DELETE FROM PARACAD"_s,
                  u"INSERT INTO PARACAD (ICMSPADRAO, ICMSPORREGIAO, SUBSTRIBSAIDA) VALUES "
                  "(17, 'N', 'S')"_s,
                  u"DELETE FROM PARANF"_s, u"INSERT INTO PARANF (DESCABATEICMS) VALUES ('N')"_s,
                  u"DELETE FROM PARANFE"_s,
                  u"INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3')"_s})
                BancoNovo::executa(criacao, sql);
            criacao.Fecha();
        }
        TConexao::get().DefineParametrosConexaoTemp(
            pastaImpostoBOBench().filePath(u"ESTOQUE.FDB"_s), u"SYSDBA"_s, u"masterkey"_s);
        TParametrosBO::DestroyInstancia();
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         filial.Estado = u"SP"_s;
                                         filial.Regimetributario = u"N"_s;
                                         filial.Usaripi = u"S"_s;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);

        TPedidoc &c = *venda.Cabecalho();
        c.Codpedido = u"000001"_s;
        c.Codoper = u"001"_s;
        c.Tipofrete = u"1"_s;
        TCdoperc &op = *c.Operacao;
        op.Codoper = u"001"_s;
        op.Tpoperacao = u"2"_s;
        op.Icms = u"S"_s;
        op.Ipi = u"S"_s;
        op.Nop = u"5102"_s;
        op.Devcmp = u"N"_s;
        op.Devvenda = u"N"_s;
        op.Icmsbasereduzida = u"S"_s;
        op.PisCofinsIncideICMS = 0;
        *c.Filial = TSessao::get().Filial();
        c.Filial->UF = estadoImpostoBOBench(18);
        TCliente &cliente = *c.Cliente;
        cliente.Codcliente = u"C1"_s;
        cliente.Estado = u"SP"_s;
        cliente.Pessoa_fj = u"J"_s;
        cliente.Tipocliente = u"1"_s;
        cliente.ContribuinteICMS = 1;
        cliente.UF = estadoImpostoBOBench(18);
        cliente.UFEntrega = cliente.UF;
        cliente.Cidade = TCidades();
        cliente.Cidade->Codcidade = u"1"_s;

        std::vector<std::shared_ptr<TProduto>> produtos;
        for (int p = 0; p < g_produtosImpostoBOBench; ++p) {
            auto produto = std::make_shared<TProduto>();
            produto->Codprod = u"%1"_s.arg(p + 1, 6, 10, QChar(u'0'));
            produto->Descricao = u"PRODUTO %1"_s.arg(p + 1);
            produto->Tipoprod = u"0"_s;
            produto->ProdutoDetalhe.Codprod = produto->Codprod;
            produtos.push_back(produto);
        }
        for (int i = 0; i < g_itensImpostoBOBench; ++i) {
            auto item = std::make_shared<TItem>();
            item->Produto = produtos[size_t(i % g_produtosImpostoBOBench)];
            item->PrecoVenda = 1.115 + i % 97 * 0.37;
            item->Quantidade = 1 + i % 7;
            item->TributacaoAtualizada = true; // its rules were loaded with it
            TImposto &impostos = *item->Impostos();
            impostos.CFOP = u"5102"_s;
            impostos.ICMS.CST = u"000"_s;
            impostos.ICMS.Aliquota = 18;
            impostos.ICMS.BasePerc = i % 4 == 0 ? 61.11 : 100;
            impostos.IPI.Aliquota = 10;
            impostos.PIS.Aliquota = 1.65;
            impostos.COFINS.Aliquota = 7.6;
            venda.Itens()->Adicionar(item);
        }
    });
    return venda;
}

void BM_CalculaImpostos(benchmark::State &estado)
{
    TVendaTributada venda(vendaImpostoBOBench());
    TImpostoBO &motor = TImpostoBO::getInstancia(TConexao::get().getConn(), u"01"_s);
    motor.CalculaImpostos(venda, false, false); // the context and profiles are read here
    for (auto _ : estado) {
        motor.CalculaImpostos(venda, false, false);
        benchmark::DoNotOptimize(venda.Venda().Itens()->getItem(0)->Impostos()->ICMS.Valor);
    }
}

/// The figures the engine computes for each item, worked out directly.
void BM_ContaDireta(benchmark::State &estado)
{
    struct TLinha
    {
        double preco, quantidade, basePerc, aliquota, aliqIpi, aliqPis, aliqCofins;
        double base = 0, valor = 0, baseDest = 0, fcp = 0, ipi = 0, pis = 0, cofins = 0;
        double reducao = 0, valorReducao = 0;
    };
    std::vector<TLinha> linhas;
    for (const std::shared_ptr<TItem> &item : vendaImpostoBOBench().Itens()->Lista()) {
        const TImposto &i = *item->Impostos();
        linhas.push_back({item->PrecoVenda, item->Quantidade, i.ICMS.BasePerc, i.ICMS.Aliquota,
                          i.IPI.Aliquota, i.PIS.Aliquota, i.COFINS.Aliquota});
    }
    const auto r2 = [](double v) { return funcoes::ArredondaDecimais(2, v); };
    for (auto _ : estado) {
        for (TLinha &l : linhas) {
            const double bruto = l.preco * l.quantidade;
            const double liquido = r2(bruto); // the net total the apportionment shares from
            l.ipi = r2(l.aliqIpi / 100 * bruto);
            l.base = r2(r2(bruto) * l.basePerc / 100);
            l.valor = r2(l.base * l.aliquota / 100);
            l.baseDest = r2(l.base);
            l.fcp = 0.0;
            l.pis = r2(l.aliqPis * (bruto - l.valor) / 100);
            l.cofins = r2(l.aliqCofins * (bruto - l.valor) / 100);
            l.reducao = l.basePerc < 100 ? (100 - l.basePerc) * liquido / 100 : 0.0;
            l.valorReducao = l.basePerc < 100 ? r2(l.aliquota * l.reducao / 100) : 0.0;
        }
        benchmark::DoNotOptimize(linhas.data());
    }
}

} // namespace

BENCHMARK(BM_CalculaImpostos)->Name("calcula_impostos");
BENCHMARK(BM_ContaDireta)->Name("conta_direta");

int main(int argc, char **argv)
{
    return executaComparacoes(argc, argv, {{"tax_out_990", "calcula_impostos", "conta_direta"}});
}
