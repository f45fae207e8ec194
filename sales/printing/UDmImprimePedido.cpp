#include "sales/printing/UDmImprimePedido.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Produto.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/Util.FormatoNumero.h"
#include "core/util/VlrExtenso.h"
#include "invoicing/model/UInfoImportacaoNFE.h"
#include "platform/EBase.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString g_opcaoImpressaoPedido = u"PEDIDO51"_s;
const QString g_mascaraValorPedido = u"###,###,##0.00"_s;
const QString g_mascaraChequePedido = u"########0.00"_s;

/// A positive size keeps the first characters, a negative one the last, 0 all.
QString cortaPedido(const QString &pTexto, int pTamanho)
{
    if (pTamanho > 0)
        return pTexto.left(pTamanho);
    if (pTamanho < 0)
        return pTexto.right(-pTamanho);
    return pTexto;
}

QString alinhaPedido(const QString &pTexto, int pTamanho)
{
    return pTamanho > 0 ? pTexto.rightJustified(pTamanho) : pTexto;
}

QString formataMascaraPedido(const QString &pMascara, double pValor)
{
    return pMascara.isEmpty() ? TFormatoNumero::FloatToStr(pValor)
                              : funcoes::FormataValorAlinhado(pMascara, pValor);
}

/// A number text read back, formatted with the mask, trimmed and right-aligned to the size.
QString saidaNumeroPedido(const QString &pTexto, const QString &pMascara, int pTamanho)
{
    return alinhaPedido(
        formataMascaraPedido(pMascara, funcoes::TextoParaValor(pTexto)).trimmed(), pTamanho);
}

QString rotuloPedido(const QString &pRotulo)
{
    const QString r = pRotulo.trimmed();
    return r.isEmpty() ? QString() : r + u' ';
}

QString semAcentoPedido(QString pNome)
{
    return pNome.replace(u'ç', u'c').replace(u'Ç', u'c').replace(u'í', u'i').replace(u'Í', u'i');
}

bool ehS(const QString &pTexto)
{
    return pTexto == u"S"_s;
}

/// The matrix column of a receivable element ("Numero Duplicata n", "Vencimento n", "Valor n",
/// n from 1 to 10); 0 for any other name.
int colunaDuplicata(const QString &pNome)
{
    static const std::pair<const char16_t *, int> prefixos[] = {
        {u"Numero Duplicata ", 1}, {u"Vencimento ", 2}, {u"Valor ", 3}};
    for (const auto &[prefixo, coluna] : prefixos) {
        const QString p = QString::fromUtf16(prefixo);
        if (!pNome.startsWith(p))
            continue;
        bool ok = false;
        const int n = pNome.mid(p.size()).toInt(&ok);
        return ok && n >= 1 && n <= 10 && pNome.mid(p.size()) == QString::number(n) ? coluna : 0;
    }
    return 0;
}

} // namespace

/// One item column of the page, copied from its tabulation row.
struct TDmImprimePedido::TColunaItem
{
    TLinhaTabulaPd linha;
};

/// The state of one ImprimePedido call.
struct TDmImprimePedido::TEstadoImpressao
{
    int itensPorPagina = 0;
    int paginas = 0;
    int pagina = 0; // from 1
    bool primeiraPagina = true;
    bool unitarioLiquido = false;
    bool totalItemLiquido = false;
    double totalPedido = 0;
    double totalGeral = 0;
    double somaItens = 0;
    double permutaNoTotal = 0;      // trade-ins already taken off the order total
    double permutaNoTotalGeral = 0; // and off the grand total
    std::array<QString, 3> extenso;
    // The item block.
    QStringList descricao;
    int colunaDescricao = -1;
    bool proximaLinha = true;
    int itensNaPagina = 0;
    int linhasExtras = 0;
    double descontoSoma1 = 0;
    double descontoSoma2 = 0;
    double valorPermuta = 0;
    QString textoPermuta;
};

TDmImprimePedido::TDmImprimePedido(TFbConexao &pConexao, TMotorImpressaoTexto &pMotor)
    : MMatrizDocuRec(LinhasMatrizDocuRec), m_conexao(pConexao), m_motor(pMotor)
{
    for (const char16_t *nome :
         {u"TabulaPd", u"PedidoC", u"PedidoI", u"Produto", u"CompProd", u"Locprod", u"PrdNCad",
          u"Unidades", u"Cliente", u"Vendend", u"Encefat", u"OrcCabe", u"CdOperc", u"Filiais",
          u"CIDADES", u"Transpt", u"CLASFISC", u"CadFabr", u"CondPag", u"ParaTlm", u"ParaFat",
          u"ParaNF", u"ParaOrc", u"ParaCad", u"QPreterc", u"QDocRec", u"QTotal", u"QRetSeries",
          u"CtPermu", u"LoteMovBaixa", u"Lotes", u"ProdGrade", u"Grade", u"SubGrade", u"qryAux",
          u"QAux", u"QTemp"})
        m_datasets.emplace(QString::fromUtf16(nome).toUpper(),
                           std::make_unique<TQueryBdeDbExpress>(pConexao));
    AbreTabelas();
}

TDmImprimePedido::~TDmImprimePedido() = default;

TQueryBdeDbExpress *TDmImprimePedido::Dataset(const QString &pNome) const
{
    const auto it = m_datasets.find(pNome.trimmed().toUpper());
    return it == m_datasets.end() ? nullptr : it->second.get();
}

TQueryBdeDbExpress &TDmImprimePedido::ds(const char16_t *pNome) const
{
    return *Dataset(QString::fromUtf16(pNome));
}

TQueryBdeDbExpress &TDmImprimePedido::abre(const char16_t *pNome, const QString &pSql,
                                           const std::vector<std::pair<QString, QString>> &pParametros)
{
    TQueryBdeDbExpress &q = ds(pNome);
    q.Close();
    q.SQL(pSql);
    for (const auto &[nome, valor] : pParametros)
        q.ParamByName(nome).AsString(valor);
    q.Open();
    return q;
}

void TDmImprimePedido::AbreTabelas()
{
    abre(u"CondPag", u"SELECT * FROM CONDPAG ORDER BY DESCRICAO"_s);
    abre(u"ParaTlm", u"SELECT * FROM PARATLM"_s);
    abre(u"ParaFat", u"SELECT * FROM PARAFAT"_s);
    abre(u"ParaNF",
         u"SELECT FRETEORCAMENTODESPACESSORIAS, GERARECEBERBASECFOP, IMPORTACFOPORCPDV, "
         "ALTERACOMPONENTESKIT, IMPORTCOMPITENS, CALCBASEICMSIMPORTACAO, MENSAGEMNFST, "
         "EMITEBOLETANFVISTA, DESTACAISSSOMENTERETIDO, INFORMAIMPOSTOSDEVOLUCAO, SENHADEVVENDA, "
         "SOMARFRETECIFTOTALNF, PERMITEDEVOLPDV, DESCABATEIPI, PERMITEALTERARPDVIMPORTADO, "
         "PERMITEPRODBASEISSQN FROM PARANF"_s);
    abre(u"CadFabr", u"SELECT * FROM CADFABR"_s);
    abre(u"ParaOrc", u"SELECT * FROM PARAORC"_s);
}

void TDmImprimePedido::carregaTabulacao()
{
    m_tabulacao.clear();
    TQueryBdeDbExpress &t = abre(u"TabulaPd", u"SELECT * FROM TABULAPD"_s);
    const auto texto = [&](const char16_t *pCampo) {
        const auto campo = t.FindField(QString::fromUtf16(pCampo));
        return campo ? campo->AsString() : QString();
    };
    // The numbers are read as whole numbers: a text that is none stops the print.
    const auto numero = [&](const char16_t *pCampo) {
        const QString valor = texto(pCampo).trimmed();
        return valor.isEmpty() ? 0 : TFormatoNumero::StrToInt(valor);
    };
    for (t.First(); !t.Eof(); t.Next()) {
        TLinhaTabulaPd l;
        l.Nome = texto(u"NOME");
        l.Tipo = texto(u"TIPO");
        l.Linha = numero(u"LINHA");
        l.Coluna = numero(u"COLUNA");
        l.Tamanho = numero(u"TAMANHO");
        l.Decimais = numero(u"DECIMAIS");
        l.Rotulo = texto(u"ROTULO");
        l.Tabela = texto(u"TABELA");
        l.Campo = texto(u"CAMPO");
        l.TabelaChave = texto(u"TABELACHAVE");
        l.CampoChave = texto(u"CAMPOCHAVE");
        l.Selecionado_Impresso = texto(u"SELECIONADO_IMPRESSO");
        l.Fixo = texto(u"FIXO");
        l.DadoProduto = texto(u"DADOPRODUTO");
        l.DadoUltimaPagina = texto(u"DADOULTIMAPAGINA");
        m_tabulacao.push_back(std::move(l));
    }
}

const TLinhaTabulaPd *TDmImprimePedido::configuracao(const QString &pNome) const
{
    for (const TLinhaTabulaPd &l : m_tabulacao)
        if (l.Nome == pNome)
            return &l;
    return nullptr;
}

void TDmImprimePedido::avanca(int pLinhas)
{
    for (int i = 0; i < pLinhas; ++i)
        m_motor.ImprString({}, {}, true, 0);
}

void TDmImprimePedido::imprime(const QString &pTexto, int pColuna, bool pFimLinha)
{
    m_motor.ImprString({}, pTexto, pFimLinha, pColuna);
}

bool TDmImprimePedido::AbrePedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                                  const QString &pCodPedido)
{
    TQueryBdeDbExpress &c = abre(
        u"PedidoC",
        u"SELECT * FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
        "CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, '') <> 'X'"_s,
        {{u"CODEMPRESA"_s, funcoes::StrZero(pCodEmpresa, 2)},
         {u"TIPOPEDIDO"_s, pTipoPedido},
         {u"CODPEDIDO"_s, pCodPedido}});
    return !c.IsEmpty();
}

void TDmImprimePedido::AbreOperacao(const QString &pCodOper)
{
    abre(u"CdOperc", u"SELECT * FROM CDOPERC WHERE CODOPER = :CODOPER"_s,
         {{u"CODOPER"_s, pCodOper}});
}

QString TDmImprimePedido::MontaMascaraDecimais(int pDecimais)
{
    return u"###,###,##0."_s + QString(std::max(0, pDecimais), u'0');
}

int TDmImprimePedido::RetornaDecimaisPrecos()
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT DECIMAISPRECOSPRODUTO FROM PARAFAT"_s);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(u"DECIMAISPRECOSPRODUTO"_s).AsInteger();
}

// ----- printing -----

void TDmImprimePedido::ImprimePedido(bool pImprimeManual)
{
    m_motor.Preview = VisualizaImpressao;
    if (CodEmpresa.trimmed().isEmpty())
        throw EBase(u"Código da filial do pedido não informado!"_s);
    if (CodCliente.trimmed().isEmpty())
        throw EBase(u"Código do cliente do pedido não informado!"_s);
    if (TipoPedido.trimmed().isEmpty())
        throw EBase(u"Tipo do pedido não informado!"_s);
    if (CodPedido.trimmed().isEmpty())
        throw EBase(u"Código do pedido não informado!"_s);

    if (AbrePedido(CodEmpresa, TipoPedido, CodPedido))
        AbreOperacao(ds(u"PedidoC").FieldByName(u"CODOPER"_s).AsString());
    TQueryBdeDbExpress &pedido = ds(u"PedidoC");
    abre(u"Filiais", u"SELECT * FROM FILIAIS"_s);
    if (!pedido.IsEmpty() && !pedido.FieldByName(u"CODORC"_s).AsString().trimmed().isEmpty())
        abre(u"OrcCabe",
             u"SELECT * FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s,
             {{u"CODEMPRESA"_s, pedido.FieldByName(u"CODEMPRESAORC"_s).AsString()},
              {u"CODORC"_s, pedido.FieldByName(u"CODORC"_s).AsString()}});
    abre(u"Cliente", u"SELECT * FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE"_s,
         {{u"CODCLIENTE"_s, CodCliente}});
    if (!CodVendedor.trimmed().isEmpty())
        abre(u"Vendend", u"SELECT * FROM VENDEND WHERE CODVENDEDOR = :CODVENDEDOR"_s,
             {{u"CODVENDEDOR"_s, CodVendedor}});
    abre(u"Encefat",
         u"SELECT * FROM ENCEFAT WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA AND "
         "TIPOPEDIDO = :TIPOPEDIDO"_s,
         {{u"CODPEDIDO"_s, CodPedido},
          {u"CODEMPRESA"_s, funcoes::StrZero(CodEmpresa, 2)},
          {u"TIPOPEDIDO"_s, TipoPedido}});
    abre(u"CIDADES", u"SELECT * FROM CIDADES"_s);
    abre(u"Transpt", u"SELECT * FROM TRANSPT"_s);
    abre(u"CLASFISC", u"SELECT * FROM CLASFISC"_s);
    m_decimaisPrecos = RetornaDecimaisPrecos();

    carregaTabulacao();
    if (m_tabulacao.empty())
        throw EBase(u"Atenção: A tabulação de pedidos está vazia.\rNão será possível imprimir "
                    "esta nota."_s);

    int copias = 0;
    if (const TLinhaTabulaPd *c = configuracao(u"Numero de Copias"_s))
        copias = c->Tamanho;
    if (copias < 1)
        copias = NumCopias;
    if (copias == 0) {
        const QString resposta = PerguntaNumeroVias ? PerguntaNumeroVias() : u"1"_s;
        if (!TFormatoNumero::TryStrToInt(resposta.trimmed(), copias) || copias < 1) {
            TMessageUtil::Informacao(u"Número de vias informado incorretamente! Assumindo uma via!"_s);
            copias = 1;
        }
    }

    CarregaCheques();

    if (CarregaConfigImp)
        funcoes::ConfiguraImpressoraTexto(m_motor, m_conexao, g_opcaoImpressaoPedido);
    if (pImprimeManual)
        m_motor.ImprString({}, {}, true, 0);

    TEstadoImpressao estado;
    for (int copia = 0; copia < copias; ++copia) {
        // Trade-ins are counted again for each copy, as the totals are.
        estado.valorPermuta = 0;
        imprimeCopia(estado);
    }

    if (!pImprimeManual)
        m_motor.FimImpr();
}

int TDmImprimePedido::imprimeCopia(TEstadoImpressao &pEstado)
{
    const TLinhaTabulaPd *pula = configuracao(u"Pular Pagina"_s);
    const TLinhaTabulaPd *entrePedidos = configuracao(u"Linhas Entre Pedidos"_s);
    const TLinhaTabulaPd *qtdItens = configuracao(u"Qtd. De Itens"_s);
    const TLinhaTabulaPd *unitario = configuracao(u"Valor Unitario Desc"_s);
    const TLinhaTabulaPd *totalItem = configuracao(u"Total Item Desc"_s);
    const bool pulaPagina = pula && ehS(pula->Selecionado_Impresso);
    const int linhasEntre = entrePedidos ? entrePedidos->Tamanho : 0;
    pEstado.itensPorPagina = qtdItens ? qtdItens->Tamanho : 0;
    pEstado.unitarioLiquido = unitario && !ehS(unitario->Selecionado_Impresso);
    pEstado.totalItemLiquido = totalItem && !ehS(totalItem->Selecionado_Impresso);
    pEstado.linhasExtras = 0;
    pEstado.descontoSoma2 = 0;
    pEstado.primeiraPagina = true;
    m_motor.PageWidth = 1000;

    CalculaTotaisImpressao(pEstado.totalPedido, pEstado.totalGeral, pEstado.somaItens);
    pEstado.permutaNoTotal = 0;
    pEstado.permutaNoTotalGeral = 0;

    const TLinhaTabulaPd *ordem = configuracao(u"Ordem de Impressão"_s);
    const int tipoOrdem = ordem ? ordem->Tamanho : 0;
    QString sqlItens = u"SELECT PEDIDOI.* FROM PEDIDOI "_s;
    if (tipoOrdem == 2)
        sqlItens += u"LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "_s;
    sqlItens += u"WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO "
                "AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND (PEDIDOI.CANCELADO IS NULL OR "
                "PEDIDOI.CANCELADO = 'N')"_s;
    if (tipoOrdem == 1)
        sqlItens += u" ORDER BY PEDIDOI.CODPROD, PEDIDOI.CODGRADE"_s;
    else if (tipoOrdem == 2)
        sqlItens += u" ORDER BY PRODUTO.DESCRICAO, PEDIDOI.CODGRADE"_s;
    TQueryBdeDbExpress &itens =
        abre(u"PedidoI", sqlItens,
             {{u"CODEMPRESA"_s, funcoes::StrZero(CodEmpresa, 2)},
              {u"TIPOPEDIDO"_s, TipoPedido},
              {u"CODPEDIDO"_s, CodPedido}});
    int quantidade = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        ++quantidade;
    itens.First();
    if (quantidade == 0)
        return 0;
    pEstado.paginas = pEstado.itensPorPagina < 1
                          ? 1
                          : quantidade / pEstado.itensPorPagina
                                + (quantidade % pEstado.itensPorPagina ? 1 : 0);

    for (pEstado.pagina = 1; pEstado.pagina <= pEstado.paginas; ++pEstado.pagina) {
        MontaValorExtenso(pEstado.extenso, u"P"_s, pEstado.totalPedido);
        if (pEstado.primeiraPagina)
            MontaMatrizDocuRec(CodPedido, MMatrizDocuRec);
        percorreTabulacao(pEstado);
        if (pulaPagina)
            m_motor.Ejeta();
        avanca(linhasEntre);
        pEstado.primeiraPagina = false;
    }
    return pEstado.paginas;
}

void TDmImprimePedido::percorreTabulacao(TEstadoImpressao &pEstado)
{
    pEstado.itensNaPagina = 0;
    size_t i = 0;
    while (i < m_tabulacao.size()) {
        const TLinhaTabulaPd &l = m_tabulacao[i];
        if (!ehS(l.Selecionado_Impresso) || ehS(l.Fixo))
            break;
        if (ehS(l.DadoProduto)) {
            i = imprimeBlocoItens(i, pEstado);
            continue;
        }
        avanca(l.Linha);
        if (!ehS(l.DadoUltimaPagina) || pEstado.pagina == pEstado.paginas) {
            if (l.Tipo == u"A"_s) {
                QString valor = valorCampoTabela(l);
                imprime(rotuloPedido(l.Rotulo) + valor, l.Coluna);
            } else {
                imprimeElemento(l, pEstado);
            }
        }
        ++i;
    }
}

QString TDmImprimePedido::valorCampoTabela(const TLinhaTabulaPd &pLinha)
{
    const QString nomeTabela = pLinha.Tabela.trimmed().toUpper() == u"TIPOVENDA"_s
                                   ? u"QTIPOVENDA"_s
                                   : pLinha.Tabela;
    TQueryBdeDbExpress *tabela = Dataset(nomeTabela);
    if (!tabela || !tabela->Active() || tabela->IsEmpty())
        return {};
    if (pLinha.TabelaChave.trimmed().isEmpty() && tabela->Eof())
        return {};
    if (!pLinha.TabelaChave.trimmed().isEmpty()) {
        TQueryBdeDbExpress *chave = Dataset(pLinha.TabelaChave);
        if (!chave || !chave->Active() || chave->IsEmpty())
            return {};
        const auto campoChave = chave->FindField(pLinha.CampoChave.trimmed());
        const auto campoBusca = tabela->FindField(pLinha.CampoChave.trimmed());
        if (!campoChave || !campoBusca)
            return {};
        const QString procurado = campoChave->AsString();
        bool achou = false;
        for (tabela->First(); !tabela->Eof(); tabela->Next())
            if (tabela->FieldByName(pLinha.CampoChave.trimmed()).AsString() == procurado) {
                achou = true;
                break;
            }
        if (!achou)
            return {};
    }
    QString valor = cortaPedido(tabela->FieldByName(pLinha.Campo.trimmed()).AsString(),
                                pLinha.Tamanho);
    if (pLinha.Decimais != 0)
        valor = saidaNumeroPedido(valor, MontaMascaraDecimais(pLinha.Decimais), pLinha.Tamanho);
    return valor;
}

double TDmImprimePedido::somaItens(const QString &pExpressao, bool pSoServicos)
{
    QString sql = u"SELECT SUM("_s + pExpressao
                  + u") AS TOTAL FROM PEDIDOI LEFT JOIN PRODUTO ON PRODUTO.CODPROD = "
                    "PEDIDOI.CODPROD WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND "
                    "PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND "
                    "(PEDIDOI.CANCELADO IS NULL OR PEDIDOI.CANCELADO = 'N')"_s;
    if (pSoServicos)
        sql += u" AND PRODUTO.TIPOPROD = 'S'"_s;
    TQueryBdeDbExpress &q = abre(u"QTotal", sql,
                                 {{u"CODEMPRESA"_s, funcoes::StrZero(CodEmpresa, 2)},
                                  {u"TIPOPEDIDO"_s, TipoPedido},
                                  {u"CODPEDIDO"_s, CodPedido}});
    return q.IsEmpty() ? 0 : q.FieldByName(u"TOTAL"_s).AsFloat();
}

void TDmImprimePedido::imprimeElemento(const TLinhaTabulaPd &pLinha, TEstadoImpressao &pEstado)
{
    const QString nome = pLinha.Nome;
    const QString maiusculo = nome.toUpper();
    const QString semAcento = semAcentoPedido(nome).toUpper();
    const QString rotulo = rotuloPedido(pLinha.Rotulo);
    const QString mascara = pLinha.Decimais != 0 ? MontaMascaraDecimais(pLinha.Decimais) : QString();
    TQueryBdeDbExpress &pedido = ds(u"PedidoC");
    const auto campoPedido = [&](const QString &pCampo) {
        return pedido.IsEmpty() ? QString() : pedido.FieldByName(pCampo).AsString();
    };
    const auto operacao = [&]() {
        TQueryBdeDbExpress &o = ds(u"CdOperc");
        return o.Active() && !o.IsEmpty() ? o.FieldByName(u"TPOPERACAO"_s).AsString() : QString();
    };
    // The numeric elements: printed with a mask only.
    const auto numerico = [&](double pValor) {
        if (pLinha.Decimais == 0)
            return;
        QString texto = TFormatoNumero::FloatToStr(pValor);
        if (pLinha.Tamanho >= 1)
            texto = texto.left(pLinha.Tamanho);
        imprime(rotulo + saidaNumeroPedido(texto, mascara, pLinha.Tamanho), pLinha.Coluna);
    };
    const auto texto = [&](const QString &pTexto) { imprime(rotulo + pTexto, pLinha.Coluna); };

    if (maiusculo.startsWith(u"CAMPOLIVRE"_s)) {
        imprime(pLinha.Rotulo.trimmed(), pLinha.Coluna);
    } else if (nome == u"Avanço Produtos"_s) {
        avanca(pEstado.itensPorPagina - pEstado.itensNaPagina - pEstado.linhasExtras);
    } else if (nome == u"Total Pedido"_s || nome == u"Total Geral Pedido"_s) {
        // Each trade-in is taken off a total once, however many pages print it.
        const bool doPedido = nome == u"Total Pedido"_s;
        double &total = doPedido ? pEstado.totalPedido : pEstado.totalGeral;
        double &descontada = doPedido ? pEstado.permutaNoTotal : pEstado.permutaNoTotalGeral;
        if (pEstado.valorPermuta > 0) {
            total -= pEstado.valorPermuta - descontada;
            descontada = pEstado.valorPermuta;
        }
        numerico(total);
    } else if (nome == u"Soma dos Itens"_s) {
        numerico(pEstado.somaItens);
    } else if (nome == u"Desconto do Pedido"_s) {
        numerico(pEstado.descontoSoma1 + pEstado.descontoSoma2);
        pEstado.descontoSoma1 = 0;
        pEstado.descontoSoma2 = 0;
    } else if (semAcento == u"TOTAL DESC SERVICO"_s || maiusculo == u"TOTAL DESC VENDA"_s) {
        numerico(somaItens(u"PEDIDOI.QUANTIDADE * PEDIDOI.DESCONTOVLR"_s, true));
    } else if (semAcento == u"TOTAL VLR SERVICO"_s) {
        numerico(somaItens(u"PEDIDOI.QUANTIDADE * PEDIDOI.PRECOUNIT"_s, true));
    } else if (maiusculo == u"TOTAL VLR VENDA"_s) {
        numerico(funcoes::ArredondaDecimais(
            pLinha.Decimais, somaItens(u"PEDIDOI.QUANTIDADE * PEDIDOI.PRECOUNIT"_s, true)));
    } else if (maiusculo == u"TOTAL QUANTIDADE"_s) {
        const double quantidade = somaItens(u"PEDIDOI.QUANTIDADE"_s, false);
        if (pLinha.Decimais == 0)
            texto(alinhaPedido(TFormatoNumero::FloatToStr(quantidade).trimmed(), pLinha.Tamanho));
        else
            numerico(quantidade);
    } else if (maiusculo == u"TOTAL PESO"_s) {
        numerico(somaItens(u"PEDIDOI.QUANTIDADE * PRODUTO.PESO"_s, false));
    } else if (maiusculo == u"CIDADE DE ENTREGA"_s) {
        QString cidade = u"???????"_s;
        TQueryBdeDbExpress &cliente = ds(u"Cliente");
        if (cliente.Active() && !cliente.IsEmpty()) {
            TQueryBdeDbExpress q(m_conexao);
            q.SQL(u"SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :CODCIDADE"_s);
            q.ParamByName(u"CODCIDADE"_s).AsString(
                cliente.FieldByName(u"CODCIDADEENT"_s).AsString());
            q.Open();
            if (!q.IsEmpty())
                cidade = q.FieldByName(u"CIDADE"_s).AsString();
        }
        texto(cidade);
    } else if (nome == u"Data Emissao"_s) {
        texto(funcoes::DataMovimentoAtual);
    } else if (semAcento == u"X DA SAIDA"_s) {
        const QString tp = operacao();
        texto(!tp.isEmpty() && u"1234BC"_s.contains(tp) ? u"X"_s : u" "_s);
    } else if (maiusculo == u"X DA ENTRADA"_s) {
        const QString tp = operacao();
        texto(!tp.isEmpty() && u"AD"_s.contains(tp) ? u"X"_s : u" "_s);
    } else if (maiusculo == u"X DE SERVICO"_s) {
        const QString tp = operacao();
        texto(!tp.isEmpty() && u"14"_s.contains(tp) ? u"X"_s : u" "_s);
    } else if (nome == u"X a Vista"_s) {
        texto(campoPedido(u"CODPRAZO"_s).trimmed() == u"000"_s
                      || MMatrizDocuRec[1][2] == u"A VISTA"_s
                  ? u"X"_s
                  : u" "_s);
    } else if (nome == u"X Com Duplicata"_s) {
        texto(MMatrizDocuRec[1][2] != u"A VISTA"_s ? u"X"_s : u" "_s);
    } else if (maiusculo == u"NAO FATURADO"_s) {
        texto(campoPedido(u"FATURADO"_s) != u"S"_s ? u"*** NAO FATURADO ***"_s : QString(20, u' '));
    } else if (nome == u"Extenso 1"_s || nome == u"Extenso 2"_s || nome == u"Extenso 3"_s) {
        const QString &linha = pEstado.extenso[nome.right(1).toInt() - 1];
        texto(linha.size() < pLinha.Tamanho ? linha.leftJustified(pLinha.Tamanho, u'*') : linha);
    } else if (maiusculo == u"PED DEV (VARIOS)"_s) {
        imprime(pLinha.Rotulo.trimmed() + u' '
                    + RetornaPedidosDevolucao(CodEmpresa, TipoPedido, CodPedido),
                pLinha.Coluna);
    } else if (maiusculo == u"PRAZO TRATANDO VAZIO"_s) {
        QString descricao;
        const QString prazo = campoPedido(u"CODPRAZO"_s);
        if (!prazo.trimmed().isEmpty()) {
            TQueryBdeDbExpress q(m_conexao);
            q.SQL(u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
            q.ParamByName(u"CODPRAZO"_s).AsString(prazo);
            q.Open();
            if (!q.IsEmpty())
                descricao = q.FieldByName(u"DESCRICAO"_s).AsString();
        }
        if (pLinha.Tamanho > 0)
            descricao = descricao.left(pLinha.Tamanho);
        texto(descricao);
    } else if (const int coluna = colunaDuplicata(nome); coluna > 0) {
        if (!pEstado.primeiraPagina)
            return;
        const QString valor = MMatrizDocuRec[nome.section(u' ', -1).toInt()][coluna];
        texto(coluna == 3 ? alinhaPedido(valor, pLinha.Tamanho) : valor);
    } else if (maiusculo == u"TOTAL CHEQUES"_s) {
        double soma = 0;
        for (const TChequePedido &c : MCheque)
            soma += c.Valor;
        QString valor = cortaPedido(TFormatoNumero::FormatFloat(g_mascaraChequePedido, soma),
                                    pLinha.Tamanho);
        texto(saidaNumeroPedido(valor, mascara, pLinha.Tamanho));
    } else {
        imprimeCheque(pLinha, maiusculo);
    }
}

bool TDmImprimePedido::imprimeCheque(const TLinhaTabulaPd &pLinha, const QString &pNome)
{
    struct TElementoCheque
    {
        const char16_t *prefixo;
        QString TChequePedido::*campo;
    };
    static const TElementoCheque elementos[] = {
        {u"EMISSAO CHEQUE ", &TChequePedido::Emissao},
        {u"ENTRADA CHEQUE ", &TChequePedido::Entrada},
        {u"CLIENTE CHEQUE ", &TChequePedido::Cliente},
        {u"SACADO CHEQUE ", &TChequePedido::Sacado},
        {u"CODBANCO CHEQUE ", &TChequePedido::CodBanco},
        {u"AGENCIA CHEQUE ", &TChequePedido::Agencia},
        {u"BANCO CHEQUE ", &TChequePedido::Banco},
        {u"CONTA CHEQUE ", &TChequePedido::Conta},
        {u"NUMERO CHEQUE ", &TChequePedido::Numero},
        {u"VALOR CHEQUE ", nullptr},
    };
    for (const TElementoCheque &e : elementos) {
        const QString prefixo = QString::fromUtf16(e.prefixo);
        if (!pNome.contains(prefixo) || pNome.size() != prefixo.size() + 1)
            continue;
        const QChar digito = pNome.back();
        const int slot = digito.isDigit() ? digito.digitValue() : 1;
        if (slot < 1 || slot > int(MCheque.size()))
            return false;
        const TChequePedido &cheque = MCheque[slot - 1];
        const QString rotulo = rotuloPedido(pLinha.Rotulo);
        if (e.campo) {
            imprime(rotulo + cheque.*(e.campo), pLinha.Coluna);
        } else {
            const QString valor = cortaPedido(
                TFormatoNumero::FormatFloat(g_mascaraChequePedido, cheque.Valor), pLinha.Tamanho);
            const QString mascara =
                pLinha.Decimais != 0 ? MontaMascaraDecimais(pLinha.Decimais) : QString();
            imprime(rotulo + saidaNumeroPedido(valor, mascara, pLinha.Tamanho), pLinha.Coluna);
        }
        return true;
    }
    return false;
}

// ----- totals -----

void TDmImprimePedido::CalculaTotaisImpressao(double &pTotalPedido, double &pTotalGeral,
                                              double &pSomaItens)
{
    TQueryBdeDbExpress &c = ds(u"PedidoC");
    const auto num = [&](const QString &pCampo) {
        return c.Active() && !c.IsEmpty() ? c.FieldByName(pCampo).AsFloat() : 0.0;
    };
    const QString tipoFrete =
        c.Active() && !c.IsEmpty() ? c.FieldByName(u"TIPOFRETE"_s).AsString().trimmed() : QString();

    TEntradaTotalPedido e;
    e.CodEmpresa = funcoes::StrZero(CodEmpresa, 2);
    e.TipoPedido = TipoPedido;
    e.CodPedido = CodPedido;
    e.TipoFrete = tipoFrete;
    e.Seguro = num(u"SEGURO"_s);
    e.OutrasDespesas = num(u"OUTRASDESPESAS"_s);
    e.Frete = RetornaFreteTotal();
    e.DescontoValor = num(u"DESCONTOVLR"_s);
    e.AplicaDesconto = true;
    pTotalPedido = CalculaTotalPedido(e) + num(u"VLRACRESCIMO"_s);
    pTotalGeral = pTotalPedido;
    if (tipoFrete == u"1"_s || tipoFrete == u"4"_s)
        pTotalGeral += num(u"FRETE"_s);

    TEntradaTotalPedido s;
    s.CodEmpresa = e.CodEmpresa;
    s.TipoPedido = TipoPedido;
    s.CodPedido = CodPedido;
    s.TipoFrete = u"1"_s;
    pSomaItens = CalculaTotalPedido(s);
}

bool TDmImprimePedido::OperacaoImportacao()
{
    TQueryBdeDbExpress &o = ds(u"CdOperc");
    if (!o.Active() || o.IsEmpty())
        return false;
    for (const QString &campo : {u"NOP"_s, u"NOP2"_s}) {
        const QString nop = o.FieldByName(campo).AsString();
        if (nop.startsWith(u'3') || nop.mid(5, 1) == u"3"_s)
            return true;
    }
    return false;
}

double TDmImprimePedido::RetornaFreteTotal()
{
    TQueryBdeDbExpress &c = ds(u"PedidoC");
    if (!c.Active() || c.IsEmpty())
        return 0;
    const double frete = c.FieldByName(u"FRETE"_s).AsFloat();
    TQueryBdeDbExpress &o = ds(u"CdOperc");
    const QString tp = o.Active() && !o.IsEmpty() ? o.FieldByName(u"TPOPERACAO"_s).AsString() : QString();
    if (tp == u"C"_s || tp == u"D"_s)
        return 0;
    const QString tipo = c.FieldByName(u"TIPOFRETE"_s).AsString().trimmed();
    if (tipo == u"3"_s)
        return 0;
    if (tipo == u"1"_s || tipo == u"4"_s)
        return frete;
    TQueryBdeDbExpress &nf = ds(u"ParaNF");
    return !nf.IsEmpty() && ehS(nf.FieldByName(u"SOMARFRETECIFTOTALNF"_s).AsString()) ? frete : 0;
}

double TDmImprimePedido::CalculaTotalPedido(const TEntradaTotalPedido &pEntrada)
{
    TQueryBdeDbExpress &nf = ds(u"ParaNF");
    if (OperacaoImportacao() && !nf.IsEmpty()
        && nf.FieldByName(u"CALCBASEICMSIMPORTACAO"_s).AsInteger() == 1) {
        TInfoImportacaoNFE importacao(m_conexao, funcoes::StrZero(CodEmpresa, 2), CodCliente,
                                      TipoPedido, CodPedido);
        return CalculaTotalPedidoImportacao(
            [&](const QString &pCodProd) {
                const auto adicao = importacao.ProdutoAdicao(pCodProd);
                return adicao ? adicao->VlrImposto : 0.0;
            },
            pEntrada);
    }
    return CalculaTotalPedidoPadrao(pEntrada);
}

namespace {

/// The shared steps of both order totals; pPrecoLiquido and pIpi give an item's net price and IPI.
double totalPedidoComum(TQueryBdeDbExpress &pItens, TQueryBdeDbExpress &pOperacao,
                        int pDecimaisPrecos, bool pModuloPosto, const TEntradaTotalPedido &pEntrada,
                        const std::function<double(int)> &pPrecoLiquido,
                        const std::function<double(int)> &pIpi)
{
    const int decimais = pEntrada.Decimais != 0 ? pEntrada.Decimais : pDecimaisPrecos;
    const int casas = decimais != 0 ? decimais : 5;
    const auto r = [casas](double v) { return funcoes::ArredondaDecimais(casas, v); };
    const bool devCompra = pOperacao.Active() && !pOperacao.IsEmpty()
                           && ehS(pOperacao.FieldByName(u"DEVCMP"_s).AsString());
    double total = 0;
    double ipi = 0;
    for (pItens.First(); !pItens.Eof(); pItens.Next()) {
        const double quantidade = pItens.FieldByName(u"QUANTIDADE"_s).AsFloat();
        total = r(total + r(quantidade * pPrecoLiquido(casas)));
        if (!(pModuloPosto && !devCompra))
            ipi = r(ipi + r(pIpi(casas)));
    }
    if (pEntrada.AplicaDesconto) {
        total = r(total - UClassFuncoes::TFuncoes::RetornaDescontoPercEmValor(total, pEntrada.DescontoPerc));
        total = r(total - (pEntrada.DescontoValor + pEntrada.DescontoAdicional));
    }
    const QString frete = pEntrada.TipoFrete.trimmed();
    if (!frete.isEmpty() && frete != u"2"_s && frete != u"3"_s && frete != u"5"_s)
        total = r(total + pEntrada.OutrasDespesas + pEntrada.Seguro);
    else
        total = r(total + pEntrada.Frete + pEntrada.OutrasDespesas + pEntrada.Seguro);
    if (pEntrada.ComIPI)
        total = r(total + ipi);
    return r(total);
}

} // namespace

double TDmImprimePedido::CalculaTotalPedidoPadrao(const TEntradaTotalPedido &pEntrada)
{
    TQueryBdeDbExpress &itens = abre(
        u"PedidoI",
        u"SELECT * FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
        "CODPEDIDO = :CODPEDIDO AND (CANCELADO IS NULL OR CANCELADO = 'N')"_s,
        {{u"CODEMPRESA"_s, pEntrada.CodEmpresa},
         {u"TIPOPEDIDO"_s, pEntrada.TipoPedido},
         {u"CODPEDIDO"_s, pEntrada.CodPedido}});
    TQueryBdeDbExpress &nf = ds(u"ParaNF");
    const bool abateIpi = !nf.IsEmpty() && ehS(nf.FieldByName(u"DESCABATEIPI"_s).AsString());
    const auto liquido = [&](int) {
        return itens.FieldByName(u"PRECOUNIT"_s).AsFloat()
               - itens.FieldByName(u"DESCONTOVLR"_s).AsFloat();
    };
    const auto ipi = [&](int) {
        const double quantidade = itens.FieldByName(u"QUANTIDADE"_s).AsFloat();
        const double base = abateIpi ? quantidade * liquido(0)
                                     : quantidade * itens.FieldByName(u"PRECOUNIT"_s).AsFloat();
        return itens.FieldByName(u"ALIQIPI"_s).AsFloat() / 100 * base;
    };
    return totalPedidoComum(itens, ds(u"CdOperc"), RetornaDecimaisPrecos(), ModuloPostoAtivo,
                            pEntrada, liquido, ipi);
}

double TDmImprimePedido::CalculaTotalPedidoImportacao(
    const std::function<double(const QString &)> &pImpostoImportacao,
    const TEntradaTotalPedido &pEntrada)
{
    TQueryBdeDbExpress &itens = abre(
        u"PedidoI",
        u"SELECT * FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
        "CODPEDIDO = :CODPEDIDO AND (CANCELADO IS NULL OR CANCELADO = 'N')"_s,
        {{u"CODEMPRESA"_s, pEntrada.CodEmpresa},
         {u"TIPOPEDIDO"_s, pEntrada.TipoPedido},
         {u"CODPEDIDO"_s, pEntrada.CodPedido}});
    const auto imposto = [&]() {
        return pImpostoImportacao(itens.FieldByName(u"CODPROD"_s).AsString());
    };
    const auto liquido = [&](int) {
        const double quantidade = itens.FieldByName(u"QUANTIDADE"_s).AsFloat();
        const double adicao = UClassFuncoes::TFuncoes::DivisaoSegura(imposto(), quantidade);
        return itens.FieldByName(u"PRECOUNIT"_s).AsFloat() + adicao
               - itens.FieldByName(u"DESCONTOVLR"_s).AsFloat();
    };
    const auto ipi = [&](int) {
        return itens.FieldByName(u"ALIQIPI"_s).AsFloat()
               * (itens.FieldByName(u"TOTALRATEADO"_s).AsFloat() + imposto()) / 100;
    };
    return totalPedidoComum(itens, ds(u"CdOperc"), RetornaDecimaisPrecos(), ModuloPostoAtivo,
                            pEntrada, liquido, ipi);
}

// ----- receivables, cheques and words -----

void TDmImprimePedido::LimpaMatrizDocuRec(TMatrizDocuRec &pMatriz)
{
    pMatriz.assign(LinhasMatrizDocuRec, {});
}

void TDmImprimePedido::MontaMatrizDocuRec(const QString &pCodPedido, TMatrizDocuRec &pMatriz)
{
    const QString empresa = funcoes::StrZero(CodEmpresa, 2);
    MNumDocOrig = TipoPedido + pCodPedido;
    TQueryBdeDbExpress &docs = abre(
        u"QDocRec",
        u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
        "ORDER BY DT_VENCIMENTO"_s,
        {{u"CODEMPRESA"_s, empresa}, {u"NUMDOCORIG"_s, MNumDocOrig}});
    int contados = 0;
    for (docs.First(); !docs.Eof(); docs.Next())
        ++contados;

    LimpaMatrizDocuRec(pMatriz);
    TQueryBdeDbExpress &pedido = ds(u"PedidoC");
    const bool temPedido = pedido.Active() && !pedido.IsEmpty();
    TQueryBdeDbExpress &fat = ds(u"ParaFat");
    MDescFinancNF = 0;
    if (temPedido && !fat.IsEmpty() && ehS(fat.FieldByName(u"DESCFINANCNF"_s).AsString()))
        MDescFinancNF = UClassFuncoes::TFuncoes::DivisaoSegura(
            pedido.FieldByName(u"DESCFINANCEIRO"_s).AsFloat(), contados);

    const QString cliente = temPedido ? pedido.FieldByName(u"CODCLIENTE"_s).AsString() : CodCliente;
    int n = 0;
    for (docs.First(); !docs.Eof() && docs.FieldByName(u"NUMDOCORIG"_s).AsString() == MNumDocOrig;
         docs.Next()) {
        if (docs.FieldByName(u"CODCLIENTE"_s).AsString() != cliente)
            continue;
        if (++n >= LinhasMatrizDocuRec)
            break;
        auto &linha = pMatriz[n];
        linha[1] = docs.FieldByName(u"CODDOCTO"_s).AsString();
        const QString vencimento =
            docs.FieldByName(u"DT_VENCIMENTO"_s).AsDate().toString(funcoes::FormatoDataCurta);
        linha[2] = vencimento == funcoes::DataMovimentoAtual ? u"A VISTA"_s : vencimento;
        linha[3] = TFormatoNumero::FormatFloat(
            g_mascaraValorPedido, docs.FieldByName(u"VALORDOCTO"_s).AsFloat()
                                      - docs.FieldByName(u"VALORDESC"_s).AsFloat() + MDescFinancNF);
    }

    TQueryBdeDbExpress &enc = ds(u"Encefat");
    const double dinheiro = enc.Active() && !enc.IsEmpty()
                                ? enc.FieldByName(u"VLRDINHEIRO"_s).AsFloat()
                                : 0.0;
    if (dinheiro > 0 && n + 1 < LinhasMatrizDocuRec) {
        ++n;
        pMatriz[n][2] = u"A VISTA"_s;
        pMatriz[n][3] = TFormatoNumero::FormatFloat(g_mascaraValorPedido, dinheiro);
    }

    TQueryBdeDbExpress &orc = ds(u"ParaOrc");
    if (!orc.IsEmpty() && !orc.FieldByName(u"PRAZOPRIORIDADEPARCAVULSA"_s).AsString().trimmed().isEmpty()
        && pMatriz[1][1].isEmpty() && temPedido) {
        const QString empresaOrc = pedido.FieldByName(u"CODEMPRESA"_s).AsString();
        const QString codOrc = pedido.FieldByName(u"CODORC"_s).AsString();
        if (ExisteOrcamento(empresaOrc, codOrc)) {
            LimpaMatrizDocuRec(pMatriz);
            TQueryBdeDbExpress q(m_conexao);
            q.SQL(u"SELECT * FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s);
            q.ParamByName(u"CODEMPRESA"_s).AsString(empresaOrc);
            q.ParamByName(u"CODORC"_s).AsString(codOrc);
            q.Open();
            for (int i = 1; i <= 6; ++i) {
                const auto vencimento = q.FieldByName(u"VENCPARC0%1"_s.arg(i));
                if (vencimento.IsNull() || vencimento.AsString().trimmed().isEmpty())
                    continue;
                pMatriz[i][2] = vencimento.AsDate().toString(funcoes::FormatoDataCurta);
                pMatriz[i][3] = TFormatoNumero::FormatFloat(
                    g_mascaraValorPedido, q.FieldByName(u"VLRPARC0%1"_s.arg(i)).AsFloat());
            }
        }
    }
}

bool TDmImprimePedido::ExisteOrcamento(const QString &pCodEmpresa, const QString &pCodOrc)
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT 1 FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    q.ParamByName(u"CODORC"_s).AsString(pCodOrc);
    q.Open();
    return !q.IsEmpty();
}

void TDmImprimePedido::CarregaCheques()
{
    MCheque.fill({});
    TQueryBdeDbExpress &q = abre(
        u"QPreterc",
        u"SELECT * FROM PRETERC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"_s,
        {{u"CODEMPRESA"_s, funcoes::StrZero(CodEmpresa, 2)},
         {u"NUMDOCORIG"_s, u"51"_s + CodPedido}});
    const auto data = [&](const QString &pCampo) {
        const auto c = q.FieldByName(pCampo);
        return c.IsNull() ? QString() : c.AsDate().toString(funcoes::FormatoDataCurta);
    };
    const auto texto = [&](const QString &pCampo, int pLargura) {
        return q.FieldByName(pCampo).AsString().left(pLargura);
    };
    size_t i = 0;
    for (q.First(); !q.Eof() && i < MCheque.size(); q.Next(), ++i) {
        TChequePedido &c = MCheque[i];
        c.Emissao = data(u"DT_EMISSAO"_s).left(10);
        c.Entrada = data(u"DT_ENTRADA"_s).left(10);
        c.Cliente = texto(u"CODCLIENTE"_s, 8);
        c.Sacado = texto(u"SACADO"_s, 45);
        c.CodBanco = texto(u"CODBANCO"_s, 4);
        c.Agencia = texto(u"CODAGEN"_s, 5);
        c.Banco = texto(u"NOMEBANCO"_s, 20);
        c.Conta = texto(u"CONTA"_s, 15);
        c.Numero = texto(u"NUMCHEQUE"_s, 10);
        c.Valor = q.FieldByName(u"VLRCHEQUE"_s).AsFloat();
    }
}

namespace {

/// A line of at most pLargura characters from pInicio, cut back to a blank when it would split
/// a word; pProximo gets where the next line starts.
QString linhaExtenso(const QString &pTexto, int pInicio, int pLargura, int &pProximo)
{
    QString linha = pTexto.mid(pInicio, pLargura);
    pProximo = pInicio + int(linha.size());
    if (pProximo < pTexto.size()) {
        if (pTexto.at(pProximo) == u' ') {
            ++pProximo;
        } else if (!linha.isEmpty() && linha.back() != u' ') {
            const int branco = int(linha.lastIndexOf(u' '));
            if (branco >= 0) {
                linha = linha.left(branco + 1);
                pProximo = pInicio + branco + 1;
            }
        }
    }
    if (linha.endsWith(u' '))
        linha.chop(1);
    return linha;
}

} // namespace

std::array<QString, 3> TDmImprimePedido::QuebraExtenso(const QString &pTexto, int pLargura)
{
    const int largura = pLargura > 0 ? pLargura : 35;
    std::array<QString, 3> linhas;
    int inicio = 0;
    linhas[0] = linhaExtenso(pTexto, 0, largura, inicio);
    linhas[1] = linhaExtenso(pTexto, inicio, largura, inicio);
    linhas[2] = pTexto.mid(inicio, largura);
    if (linhas[2].endsWith(u' '))
        linhas[2].chop(1);
    return linhas;
}

void TDmImprimePedido::MontaValorExtenso(std::array<QString, 3> &pLinhas, const QString &pModo,
                                         double pValor)
{
    TVlrExtenso extenso;
    extenso.SetMoedaNoSingular(u"Real"_s);
    extenso.SetMoedaNoPlural(u"Reais"_s);
    extenso.SetTipoDoTexto(TVlrExtenso::ttMaiuscula);
    // A negative total (trade-ins above it) has no words.
    const double valor = funcoes::ArredondaDecimais(2, pValor);
    if (valor >= 0)
        extenso.SetValor(valor);
    int largura = 0;
    if (pModo == u"P"_s) {
        if (const TLinhaTabulaPd *l = configuracao(u"Extenso 1"_s))
            largura = l->Tamanho;
    } else if (pModo != u"N"_s) {
        if (const TLinhaTabulaPd *l = configuracao(u"Extenso 1 Dup"_s))
            largura = l->Tamanho;
    }
    pLinhas = QuebraExtenso(valor >= 0 ? extenso.Texto().toUpper() : QString(), largura);
}

QString TDmImprimePedido::SqlPedidosDevolucao()
{
    return u"SELECT LIST(PEDIDO) AS PEDIDOS FROM (SELECT DISTINCT ' ' || "
           "TRIM(TIPODOCTOORIGEM) || '/' || TRIM(DOCTOORIGEM) AS PEDIDO FROM PEDIDOIDEVOLUCAO "
           "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
           ":PCODPEDIDO ORDER BY 1)"_s;
}

QString TDmImprimePedido::RetornaPedidosDevolucao(const QString &pCodEmpresa,
                                                  const QString &pTipoPedido,
                                                  const QString &pCodPedido)
{
    try {
        TQueryBdeDbExpress q(m_conexao);
        q.SQL(SqlPedidosDevolucao());
        q.ParamByName(u"PCODEMPRESA"_s).AsString(funcoes::StrZero(pCodEmpresa, 2));
        q.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipoPedido);
        q.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(u"PEDIDOS"_s).AsString();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(u"Ocorreu um erro ao buscar a informação de pedidos de devolução!\r"
                           "Motivo: "_s
                           + QString::fromUtf8(e.what()));
        return {};
    }
}

// ----- the item block -----

QString TDmImprimePedido::JuntaLinhas(const QStringList &pLinhas)
{
    return pLinhas.join(u' ').trimmed();
}

QStringList TDmImprimePedido::QuebraTexto(const QString &pTexto, int pTamanho)
{
    QStringList linhas;
    if (pTamanho <= 0)
        return linhas;
    for (QString resto : pTexto.split(u'\n')) {
        if (resto.endsWith(u'\r'))
            resto.chop(1);
        if (resto.size() <= pTamanho) {
            linhas << resto;
            continue;
        }
        while (!resto.isEmpty()) {
            qsizetype brancos = 0;
            while (brancos < resto.size() && resto.at(brancos) == u' ')
                ++brancos;
            resto.remove(0, brancos);
            if (resto.isEmpty())
                break;
            linhas << resto.left(pTamanho);
            resto.remove(0, pTamanho);
        }
    }
    return linhas;
}

bool TDmImprimePedido::itemDoPedido() const
{
    TQueryBdeDbExpress &i = ds(u"PedidoI");
    TQueryBdeDbExpress &c = ds(u"PedidoC");
    if (i.Eof() || c.IsEmpty())
        return false;
    return i.FieldByName(u"CODEMPRESA"_s).AsString() == funcoes::StrZero(CodEmpresa, 2)
           && i.FieldByName(u"TIPOPEDIDO"_s).AsString() == c.FieldByName(u"TIPOPEDIDO"_s).AsString()
           && i.FieldByName(u"CODPEDIDO"_s).AsString() == c.FieldByName(u"CODPEDIDO"_s).AsString();
}

size_t TDmImprimePedido::imprimeBlocoItens(size_t pInicio, TEstadoImpressao &pEstado)
{
    avanca(m_tabulacao[pInicio].Linha);
    std::vector<TColunaItem> colunas;
    size_t i = pInicio;
    for (; i < m_tabulacao.size(); ++i) {
        const TLinhaTabulaPd &l = m_tabulacao[i];
        if (i > pInicio && (!ehS(l.DadoProduto) || !ehS(l.Selecionado_Impresso)))
            break;
        colunas.push_back({l});
    }
    if (pEstado.itensPorPagina < 1)
        return i;
    TQueryBdeDbExpress &itens = ds(u"PedidoI");
    while (itemDoPedido() && pEstado.itensNaPagina < pEstado.itensPorPagina) {
        imprimeItem(colunas, pEstado);
        itens.Next();
        ++pEstado.itensNaPagina;
    }
    return i;
}

void TDmImprimePedido::imprimeItem(const std::vector<TColunaItem> &pColunas,
                                   TEstadoImpressao &pEstado)
{
    TQueryBdeDbExpress &item = ds(u"PedidoI");
    const QString codProd = item.FieldByName(u"CODPROD"_s).AsString();
    abre(u"Produto", u"SELECT * FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
         {{u"CODPROD"_s, codProd}});
    AbreCompProd(item.FieldByName(u"CODEMPRESA"_s).AsString(), codProd,
                 item.FieldByName(u"CODGRADE"_s).AsString());
    pEstado.colunaDescricao = -1;
    pEstado.proximaLinha = true;
    pEstado.descricao.clear();
    LocalizaLocalProduto(codProd, {});

    for (size_t c = 0; c < pColunas.size(); ++c) {
        ImprimeProximaLinhaDescricao(pColunas[c].linha.Coluna, pEstado);
        imprimeColunaItem(pColunas[c], c + 1 == pColunas.size(), pEstado);
    }
    if (pEstado.colunaDescricao >= 0) {
        while (!pEstado.descricao.isEmpty()) {
            pEstado.proximaLinha = true;
            ImprimeProximaLinhaDescricao(1000, pEstado);
            m_motor.ImprString({}, {}, true, 0);
            ++pEstado.linhasExtras;
        }
    }
    TQueryBdeDbExpress &pedido = ds(u"PedidoC");
    const double quantidade = item.FieldByName(u"QUANTIDADE"_s).AsFloat();
    pEstado.descontoSoma1 += UClassFuncoes::TFuncoes::RetornaDescontoPercEmValor(
        quantidade * (item.FieldByName(u"PRECOUNIT"_s).AsFloat()
                      - item.FieldByName(u"DESCONTOVLR"_s).AsFloat()),
        pedido.FieldByName(u"DESCONTOPERC"_s).AsFloat());
}

void TDmImprimePedido::ImprimeProximaLinhaDescricao(int pColuna, TEstadoImpressao &pEstado)
{
    if (pEstado.descricao.isEmpty() || pEstado.colunaDescricao < 0 || !pEstado.proximaLinha
        || pColuna < pEstado.colunaDescricao)
        return;
    imprime(pEstado.descricao.takeFirst(), pEstado.colunaDescricao);
    pEstado.proximaLinha = false;
}

void TDmImprimePedido::ImprimeColunaItem(const QString &pTexto, int pColuna, bool pFimLinha,
                                         TEstadoImpressao &pEstado)
{
    ImprimeProximaLinhaDescricao(pColuna, pEstado);
    imprime(pTexto, pColuna);
    if (pFimLinha)
        fimDeLinha(pEstado);
}

void TDmImprimePedido::fimDeLinha(TEstadoImpressao &pEstado)
{
    ImprimeProximaLinhaDescricao(1000, pEstado);
    m_motor.ImprString({}, {}, true, 0);
    pEstado.proximaLinha = true;
}

void TDmImprimePedido::imprimeColunaItem(const TColunaItem &pColuna, bool pUltima,
                                         TEstadoImpressao &pEstado)
{
    const TLinhaTabulaPd &l = pColuna.linha;
    const QString mascara = l.Decimais != 0 ? MontaMascaraDecimais(l.Decimais) : QString();
    TQueryBdeDbExpress &item = ds(u"PedidoI");
    TQueryBdeDbExpress &produto = ds(u"Produto");
    const bool temProduto = !produto.IsEmpty();
    const auto campoItem = [&](const char16_t *pCampo) {
        return item.FieldByName(QString::fromUtf16(pCampo)).AsFloat();
    };
    const auto campoProduto = [&](const char16_t *pCampo) {
        return temProduto ? produto.FieldByName(QString::fromUtf16(pCampo)).AsString() : QString();
    };
    const auto numero = [&](const QString &pTexto) {
        ImprimeColunaItem(saidaNumeroPedido(cortaPedido(pTexto, l.Tamanho), mascara, l.Tamanho),
                          l.Coluna, pUltima, pEstado);
    };
    const auto comDuasCasas = [](double pValor) {
        return TFormatoNumero::FormatFloat(g_mascaraChequePedido, pValor);
    };
    const QString nome = l.Nome;
    const QString maiusculo = nome.toUpper();
    const double quantidade = campoItem(u"QUANTIDADE");
    const double preco = campoItem(u"PRECOUNIT");
    const double desconto = campoItem(u"DESCONTOVLR");

    if (l.Tipo == u"A"_s) {
        TQueryBdeDbExpress *tabela = Dataset(l.Tabela);
        if (!tabela)
            throw EBase(u"Campo %1: A tabela %2 não foi localizada!"_s.arg(l.Nome, l.Tabela));
        TQueryBdeDbExpress *chave = nullptr;
        if (!l.TabelaChave.trimmed().isEmpty()) {
            chave = Dataset(l.TabelaChave);
            if (!chave)
                throw EBase(u"Campo %1: A tabela-chave %2 não foi localizada!"_s.arg(
                    l.Nome, l.TabelaChave));
            if (l.Tabela.trimmed().toUpper() == u"PEDIDOI"_s)
                throw EBase(u"Campo %1: A tabela-chave %2 está configurada para realizar um "
                            "\"Locate\" na tabela PEDIDOI! Isso não é permitido, pois pode "
                            "acarretar em problemas de impressão."_s.arg(l.Nome, l.TabelaChave));
        }
        if (chave && chave->Active() && chave->FieldCount() > 0 && tabela->Active()) {
            const QString campoChave = l.CampoChave.trimmed();
            const QString procurado = chave->FieldByName(campoChave).AsString();
            const qsizetype atual = tabela->RecNo();
            bool achou = false;
            for (tabela->First(); !tabela->Eof(); tabela->Next())
                if (tabela->FieldByName(campoChave).AsString() == procurado) {
                    achou = true;
                    break;
                }
            if (!achou)
                tabela->RecNo(atual);
        }
        QString valor = tabela->Active() && !tabela->IsEmpty() && !tabela->Eof()
                            ? cortaPedido(tabela->FieldByName(l.Campo.trimmed()).AsString(), l.Tamanho)
                            : QString();
        if (!mascara.isEmpty())
            valor = saidaNumeroPedido(valor, mascara, l.Tamanho);
        ImprimeColunaItem(valor, l.Coluna, pUltima, pEstado);
    } else if (nome == u"Total Desconto Item"_s) {
        numero(comDuasCasas(quantidade * desconto));
    } else if (nome == u"Desconto Valor -> %"_s) {
        numero(comDuasCasas(UClassFuncoes::TFuncoes::DivisaoSegura(desconto, preco) * 100));
    } else if (nome == u"Total Item"_s || nome == u"Valor Total"_s) {
        double total;
        if (pEstado.totalItemLiquido) {
            total = quantidade * (preco - desconto);
        } else {
            total = preco * quantidade;
            pEstado.descontoSoma2 += quantidade * desconto;
        }
        if (m_decimaisPrecos > 0)
            total = funcoes::ArredondaMascara(m_decimaisPrecos, total);
        numero(mascara.isEmpty() ? TFormatoNumero::FloatToStr(total)
                                 : TFormatoNumero::FormatFloat(mascara, total));
    } else if (nome == u"Valor Unitario"_s) {
        numero(comDuasCasas(pEstado.unitarioLiquido ? preco - desconto : preco));
    } else if (maiusculo == u"QTD EMBALAGENS"_s) {
        const double multiplo = temProduto ? produto.FieldByName(u"MULTIPLO"_s).AsFloat() : 0;
        numero(comDuasCasas(multiplo > 0 ? quantidade / multiplo : 0));
    } else if (nome == u"Embalagem Várias Un"_s) {
        const QString unidade = item.FieldByName(u"UNIDADESAIDA"_s).AsString();
        QString texto;
        if (unidade != campoProduto(u"UNIDADESAIDA"))
            texto = LocalizaUnidade(unidade)
                        ? ds(u"Unidades").FieldByName(u"DESCRICAO"_s).AsString().trimmed()
                        : QString();
        else
            texto = campoProduto(u"EMBALAGEM");
        if (l.Tamanho != 0)
            texto = texto.left(std::abs(l.Tamanho));
        ImprimeColunaItem(texto, l.Coluna, pUltima, pEstado);
    } else if (maiusculo == u"DESCRICAO AVULSA"_s) {
        QStringList linhas;
        if (LocalizaPrdNCad(item.FieldByName(u"CODEMPRESA"_s).AsString(),
                            item.FieldByName(u"TIPOPEDIDO"_s).AsString(),
                            item.FieldByName(u"ID_ITEM"_s).AsInteger(),
                            item.FieldByName(u"CODPROD"_s).AsString(),
                            item.FieldByName(u"CODPEDIDO"_s).AsString())) {
            TQueryBdeDbExpress &livre = ds(u"PrdNCad");
            if (livre.FieldByName(u"DESCLIVRE"_s).IsNull())
                linhas = {livre.FieldByName(u"LINHA1"_s).AsString(),
                          livre.FieldByName(u"LINHA2"_s).AsString(),
                          livre.FieldByName(u"LINHA3"_s).AsString()};
            else
                linhas = livre.FieldByName(u"DESCLIVRE"_s).AsString().split(u'\n');
        } else {
            linhas << campoProduto(u"DESCRICAO");
            for (const char16_t *campo : {u"DESCRICAO2", u"DESCRICAO3"})
                if (!campoProduto(campo).isEmpty())
                    linhas << campoProduto(campo);
        }
        for (QString &linha : linhas)
            if (linha.endsWith(u'\r'))
                linha.chop(1);
        while (!linhas.isEmpty() && linhas.back().trimmed().isEmpty())
            linhas.removeLast();
        pEstado.descricao = QuebraTexto(JuntaLinhas(linhas), l.Tamanho);
        pEstado.colunaDescricao = l.Coluna;
        pEstado.proximaLinha = true;
        ImprimeProximaLinhaDescricao(l.Coluna, pEstado);
    } else if (maiusculo == u"DESCRICAO ALTERADA"_s || maiusculo == u"REFERENCIA ALTERADA"_s) {
        const bool temLivre = LocalizaPrdNCad(item.FieldByName(u"CODEMPRESA"_s).AsString(),
                                              item.FieldByName(u"TIPOPEDIDO"_s).AsString(),
                                              item.FieldByName(u"ID_ITEM"_s).AsInteger(),
                                              item.FieldByName(u"CODPROD"_s).AsString(),
                                              item.FieldByName(u"CODPEDIDO"_s).AsString());
        const QString campoLivre =
            maiusculo == u"DESCRICAO ALTERADA"_s ? u"LINHA1"_s : u"REFERENCIANOVA"_s;
        imprime(temLivre ? ds(u"PrdNCad").FieldByName(campoLivre).AsString()
                         : campoProduto(u"DESCRICAO"),
                l.Coluna);
    } else if (nome == u"Lote Simples/Quant."_s || nome == u"Lote Simples"_s
               || nome == u"Número de Lote"_s) {
        TQueryBdeDbExpress &tlm = ds(u"ParaTlm");
        TQueryBdeDbExpress &operacao = ds(u"CdOperc");
        funcoes::MontaTextoLotes(
            CodPedido, item.FieldByName(u"CODPROD"_s).AsString(),
            operacao.Active() && !operacao.IsEmpty() ? operacao.FieldByName(u"TPOPERACAO"_s).AsString()
                                                     : QString(),
            true, ds(u"LoteMovBaixa"), ds(u"Lotes"),
            tlm.IsEmpty() ? 0 : tlm.FieldByName(u"DECIMAISQTDEDIGNF"_s).AsInteger(),
            nome != u"Lote Simples/Quant."_s);
        const QStringList lotes = funcoes::ListaLotes;
        if (nome == u"Número de Lote"_s) {
            for (int n = 0; n < lotes.size(); ++n) {
                ++pEstado.linhasExtras;
                if (n == 0)
                    imprime(u"Lotes.: "_s, l.Coluna);
                imprime(lotes.at(n), l.Coluna + 8);
            }
        } else if (lotes.isEmpty()) {
            ImprimeColunaItem({}, l.Coluna, pUltima, pEstado);
        } else {
            for (int n = 0; n < l.Linha; ++n) {
                ++pEstado.linhasExtras;
                m_motor.ImprString({}, {}, true, 0);
            }
            ImprimeColunaItem(lotes.first(), l.Coluna, pUltima, pEstado);
        }
    } else if (nome == u"Número de Séries"_s) {
        for (int n = 0; n < l.Linha; ++n) {
            m_motor.ImprString({}, {}, true, 0);
            ++pEstado.linhasExtras;
        }
        const QString series = RetornaSeries(item.FieldByName(u"CODPROD"_s).AsString());
        if (!series.isEmpty() && l.Tamanho >= 0) {
            if (l.Tamanho > 0 && l.Tamanho < series.size()) {
                for (qsizetype p = 0; p < series.size(); p += l.Tamanho) {
                    imprime(series.mid(p, l.Tamanho), l.Coluna, true);
                    ++pEstado.linhasExtras;
                }
            } else {
                imprime(series, l.Coluna, true);
            }
        }
    } else if (maiusculo == u"PERMUTA"_s) {
        for (int n = 0; n < l.Linha; ++n) {
            ImprimeColunaItem({}, 0, true, pEstado);
            ++pEstado.linhasExtras;
        }
        pEstado.textoPermuta = RetornaPermuta(item.FieldByName(u"CODPROD"_s).AsString());
        pEstado.valorPermuta += MVlrPermut;
        if (!pEstado.textoPermuta.isEmpty()) {
            ImprimeProximaLinhaDescricao(1000, pEstado);
            ++pEstado.linhasExtras;
            imprime(u"Permuta.......: "_s + pEstado.textoPermuta, l.Coluna, true);
            pEstado.proximaLinha = true;
        }
    } else if (maiusculo == u"TOTAL PERMUTA"_s) {
        for (int n = 0; n < l.Linha; ++n) {
            m_motor.ImprString({}, {}, true, 0);
            ++pEstado.linhasExtras;
        }
        if (!pEstado.textoPermuta.isEmpty()) {
            ++pEstado.linhasExtras;
            imprime(u"TOTAL PERMUTA: "_s
                        + TFormatoNumero::FormatFloat(u"###,###,###0.00"_s, MVlrPermut),
                    l.Coluna);
        }
    } else if (maiusculo == u"COMPONENTES KIT"_s) {
        avanca(l.Linha);
        ImprimeComponentesKit(l.Coluna, pEstado);
    } else if (maiusculo == u"GRADE"_s) {
        avanca(l.Linha);
        ImprimeColunaItem(RetornaDescricaoGrade(item.FieldByName(u"CODPROD"_s).AsString(),
                                                item.FieldByName(u"CODGRADE"_s).AsString()),
                          l.Coluna, false, pEstado);
    }
}

bool TDmImprimePedido::AbreCompProd(const QString &pCodEmpresa, const QString &pCodProd,
                                    const QString &pCodGrade)
{
    return !abre(u"CompProd",
                 u"SELECT * FROM COMPPROD WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                 "AND CODGRADE = :CODGRADE"_s,
                 {{u"CODEMPRESA"_s, pCodEmpresa},
                  {u"CODPROD"_s, pCodProd},
                  {u"CODGRADE"_s, pCodGrade}})
                .IsEmpty();
}

bool TDmImprimePedido::LocalizaLocalProduto(const QString &pCodProd, const QString &pCodEmpresa)
{
    try {
        TQueryBdeDbExpress &paraCad = ds(u"ParaCad");
        bool porEmpresa = false;
        if (paraCad.CampoExiste(u"PARACAD"_s, u"LOCALIZAPRODUTOPOREMPRESA"_s)) {
            abre(u"ParaCad", u"SELECT LOCALIZAPRODUTOPOREMPRESA FROM PARACAD"_s);
            porEmpresa = !paraCad.IsEmpty()
                         && paraCad.FieldByName(u"LOCALIZAPRODUTOPOREMPRESA"_s).AsInteger() == 1;
        }
        if (porEmpresa) {
            const QString empresa = pCodEmpresa.isEmpty() ? funcoes::CodEmpresaAtual : pCodEmpresa;
            return !abre(u"Locprod",
                         u"SELECT LOCPROD.CODLOCAL, LOCPROD.DESCRICAO FROM LOCPROD JOIN COMPPROD ON "
                         "COMPPROD.CODLOCAL = LOCPROD.CODLOCAL WHERE COMPPROD.CODPROD = :CODPROD "
                         "AND COMPPROD.CODEMPRESA = :CODEMPRESA"_s,
                         {{u"CODPROD"_s, pCodProd}, {u"CODEMPRESA"_s, empresa}})
                        .IsEmpty();
        }
        return !abre(u"Locprod",
                     u"SELECT LOCPROD.CODLOCAL, LOCPROD.DESCRICAO FROM LOCPROD JOIN PRODUTO ON "
                     "PRODUTO.CODLOCAL = LOCPROD.CODLOCAL WHERE PRODUTO.CODPROD = :CODPROD"_s,
                     {{u"CODPROD"_s, pCodProd}})
                    .IsEmpty();
    } catch (const EBase &e) {
        throw EBase(e.Message() + u"\r\n"_s + u"EBase"_s);
    }
}

bool TDmImprimePedido::LocalizaPrdNCad(const QString &pCodEmpresa, const QString &pTipoPedido,
                                       int pIdItem, const QString &pCodProd,
                                       const QString &pCodPedido)
{
    return !abre(u"PrdNCad",
                 u"SELECT * FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                 ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = "
                 ":ID_ITEM"_s,
                 {{u"CODEMPRESA"_s, pCodEmpresa},
                  {u"TIPOPEDIDO"_s, pTipoPedido},
                  {u"CODPEDIDO"_s, pCodPedido},
                  {u"CODPROD"_s, pCodProd},
                  {u"ID_ITEM"_s, QString::number(pIdItem)}})
                .IsEmpty();
}

bool TDmImprimePedido::LocalizaUnidade(const QString &pUnidade)
{
    return !abre(u"Unidades", u"SELECT * FROM UNIDADES WHERE UNIDADE = :UNIDADE"_s,
                 {{u"UNIDADE"_s, pUnidade}})
                .IsEmpty();
}

QString TDmImprimePedido::RetornaSeries(const QString &pCodProd)
{
    TQueryBdeDbExpress &fat = ds(u"ParaFat");
    if (fat.IsEmpty() || !ehS(fat.FieldByName(u"CONTROLESERIE"_s).AsString()))
        return {};
    TQueryBdeDbExpress &o = ds(u"CdOperc");
    const bool temOperacao = o.Active() && !o.IsEmpty();
    const QString tp = temOperacao ? o.FieldByName(u"TPOPERACAO"_s).AsString() : QString();
    const QString devolucao = temOperacao ? o.FieldByName(u"DEVVENDA"_s).AsString() : QString();
    const QString atualiza = temOperacao ? o.FieldByName(u"ATUALEST"_s).AsString() : QString();
    const QString tipoMov = tp == u"A"_s || ehS(devolucao) ? u"06"_s : TipoPedido;
    const QString empresa = funcoes::StrZero(CodEmpresa, 2);

    const auto series = [&](const QString &pSql, const QString &pTipo, const QString &pDocumento) {
        TQueryBdeDbExpress &q = abre(u"QRetSeries", pSql,
                                     {{u"CODEMPRESA"_s, empresa},
                                      {u"TIPO"_s, pTipo},
                                      {u"DOCUMENTO"_s, pDocumento},
                                      {u"CODPROD"_s, pCodProd}});
        QStringList numeros;
        for (q.First(); !q.Eof(); q.Next())
            numeros << q.FieldByName(u"NUMSERIE"_s).AsString().trimmed();
        return numeros;
    };
    const QString porMovimento =
        u"SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPO AND "
        "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD"_s;
    QStringList numeros =
        atualiza != u"N"_s
            ? series(porMovimento, tipoMov, CodPedido)
            : series(u"SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND "
                     "TIPODOCRESERVA = :TIPO AND DOCTORESERVA = :DOCUMENTO AND CODPROD = :CODPROD"_s,
                     tipoMov, CodPedido);
    if (numeros.isEmpty()) {
        TQueryBdeDbExpress q(m_conexao);
        q.SQL(u"SELECT CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = "
              ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND "
              "COALESCE(FATURADO, '') <> 'X'"_s);
        q.ParamByName(u"CODEMPRESA"_s).AsString(empresa);
        q.ParamByName(u"TIPOPEDIDO"_s).AsString(tipoMov);
        q.ParamByName(u"CODPEDIDO"_s).AsString(CodPedido);
        q.Open();
        if (!q.IsEmpty() && !q.FieldByName(u"CODPEDIDOIMPORTADO"_s).AsString().trimmed().isEmpty())
            numeros = series(porMovimento, q.FieldByName(u"TIPOPEDIDOIMPORTADO"_s).AsString(),
                             q.FieldByName(u"CODPEDIDOIMPORTADO"_s).AsString());
    }
    return numeros.join(u" / "_s);
}

QString TDmImprimePedido::RetornaPermuta(const QString &pCodProd)
{
    MVlrPermut = 0;
    TQueryBdeDbExpress &q = abre(
        u"CtPermu",
        u"SELECT CTPERMU.*, PRODUTO.DESCRICAO FROM CTPERMU LEFT JOIN PRODUTO ON PRODUTO.CODPROD "
        "= CTPERMU.CODPRODUSADO WHERE CTPERMU.CODEMPRESA = :CODEMPRESA AND CTPERMU.TIPOPEDIDO = "
        ":TIPOPEDIDO AND CTPERMU.CODPEDIDO = :CODPEDIDO AND CTPERMU.CODPRODNOVO = :CODPROD"_s,
        {{u"CODEMPRESA"_s, funcoes::StrZero(CodEmpresa, 2)},
         {u"TIPOPEDIDO"_s, TipoPedido},
         {u"CODPEDIDO"_s, CodPedido},
         {u"CODPROD"_s, pCodProd}});
    QString texto;
    for (q.First(); !q.Eof(); q.Next()) {
        const double valor = q.FieldByName(u"VALORUSADO"_s).AsFloat();
        MVlrPermut += valor;
        texto += q.FieldByName(u"DESCRICAO"_s).AsString().left(40).trimmed() + u"(Série: "_s
                 + q.FieldByName(u"NUMSERIE"_s).AsString().trimmed() + u" - Valor: "_s
                 + TFormatoNumero::FormatFloat(u"###,###,###0.00"_s, valor) + u") / "_s;
    }
    texto.chop(3);
    return texto;
}

void TDmImprimePedido::ImprimeComponentesKit(int pColuna, TEstadoImpressao &)
{
    TQueryBdeDbExpress &item = ds(u"PedidoI");
    TQueryBdeDbExpress &q = abre(
        u"qryAux",
        u"SELECT PRODUTO.DESCRICAO, BAIXANF.QUANTIDADE, BAIXANF.UNIDADESAIDA FROM BAIXANF JOIN "
        "PRODUTO ON PRODUTO.CODPROD = BAIXANF.CODPROD WHERE BAIXANF.CODEMPRESA = :CODEMPRESA AND "
        "BAIXANF.TIPOPEDIDO = :TIPOPEDIDO AND BAIXANF.CODPEDIDO = :CODPEDIDO AND BAIXANF.CODKIT "
        "= :CODKIT"_s,
        {{u"CODEMPRESA"_s, item.FieldByName(u"CODEMPRESA"_s).AsString()},
         {u"TIPOPEDIDO"_s, item.FieldByName(u"TIPOPEDIDO"_s).AsString()},
         {u"CODPEDIDO"_s, item.FieldByName(u"CODPEDIDO"_s).AsString()},
         {u"CODKIT"_s, item.FieldByName(u"CODPROD"_s).AsString()}});
    for (q.First(); !q.Eof(); q.Next())
        imprime(u"- "_s + funcoes::CompletaDireita(q.FieldByName(u"DESCRICAO"_s).AsString(), 50)
                    + u' '
                    + funcoes::AlinhaDireita(funcoes::FormataValorAlinhado(
                                                 u"#,#00.00"_s,
                                                 q.FieldByName(u"QUANTIDADE"_s).AsFloat()),
                                             7)
                    + u' '
                    + funcoes::CompletaDireita(q.FieldByName(u"UNIDADESAIDA"_s).AsString(), 3),
                pColuna, true);
}

QString TDmImprimePedido::RetornaDescricaoGrade(const QString &pCodProd, const QString &pCodGrade)
{
    TQueryBdeDbExpress &produto = ds(u"Produto");
    if (produto.IsEmpty() || produto.FieldByName(u"CODPROD"_s).AsString() != pCodProd)
        abre(u"Produto", u"SELECT * FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
             {{u"CODPROD"_s, pCodProd}});
    if (produto.IsEmpty())
        return {};
    const int grade = produto.FieldByName(u"GRADE"_s).AsInteger();
    if (grade == 0)
        return u"GRADE PADRAO"_s;
    TQueryBdeDbExpress &pg = abre(
        u"ProdGrade", u"SELECT * FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s,
        {{u"CODPROD"_s, pCodProd}, {u"CODGRADE"_s, pCodGrade}});
    if (pg.IsEmpty())
        return {};
    if (grade == 1 || grade == 2) {
        TQueryBdeDbExpress &g = abre(u"Grade", u"SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"_s,
                                     {{u"CODGRADE"_s, pg.FieldByName(u"CODGRADE"_s).AsString()}});
        return g.IsEmpty() ? QString() : g.FieldByName(u"DESCRICAO"_s).AsString();
    }
    if (grade != 3)
        return {};
    QStringList partes;
    for (const auto &[codigo, divisao] :
         {std::pair{pCodGrade.mid(0, 2), u"1"_s}, std::pair{pCodGrade.mid(2, 2), u"2"_s}}) {
        TQueryBdeDbExpress &s = abre(u"SubGrade",
                                     u"SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = "
                                     ":CODSUBGRADE AND TIPODIVISAO = :TIPODIVISAO"_s,
                                     {{u"CODSUBGRADE"_s, codigo}, {u"TIPODIVISAO"_s, divisao}});
        partes << (s.IsEmpty() ? QString() : s.FieldByName(u"DESCSUBGRADE"_s).AsString());
    }
    return partes.join(u' ');
}
