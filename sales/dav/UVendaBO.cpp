#include "sales/dav/UVendaBO.h"

#include "catalog/products/UProduto.h"
#include "catalog/products/UUnidades.h"
#include "catalog/products/UnidadesBO.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/TGenPDV.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/ui/UListaGenericaView.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UCasasDecimaisUtil.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.FormatoNumero.h"
#include "invoicing/model/UNfsaidcDao.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/company/UPerfilimposto_config.h"
#include "parameters/documents/UParamdav.h"
#include "parameters/documents/UParamdavDao.h"
#include "parameters/documents/UParanf.h"
#include "partners/records/UBancosDao.h"
#include "partners/records/UClienteDao.h"
#include "platform/EBase.h"
#include "sales/EstoqueBO.h"
#include "sales/UVendaNF.h"
#include "sales/dav/UDavBO.h"
#include "sales/dav/UFactoryDAVBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/model/ItemBO.h"
#include "sales/model/UComissaoEscalonadaController.h"
#include "sales/model/UComppedidoc.h"
#include "sales/model/UComppedidocDaoImpl.h"
#include "sales/model/UDav_encerramentoDaoImpl.h"
#include "sales/model/UDocumentoambiente.h"
#include "sales/model/UDocumentoambienteDao.h"
#include "sales/model/UDocumentokit.h"
#include "sales/model/UDocumentokitDao.h"
#include "sales/model/UEspelhopedidoc.h"
#include "sales/model/UEspelhopedidocDaoImpl.h"
#include "sales/model/UEspelhopedidoi.h"
#include "sales/model/UEspelhopedidoiDaoImpl.h"
#include "sales/model/UGravaLogDAO.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidocfretes.h"
#include "sales/model/UPedidocfretesDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/model/UReservas.h"
#include "sales/model/UReservascDaoImpl.h"
#include "sales/payments/UCondpagDaoImpl.h"
#include "sales/payments/UDavpv_cartaoDaoImpl.h"
#include "sales/payments/UDavpv_cheque.h"
#include "sales/payments/UDavpv_chequeDaoImpl.h"
#include "sales/payments/UDavpv_convenioDaoImpl.h"
#include "sales/payments/UDavpv_creditoDaoImpl.h"
#include "sales/payments/UDavpv_depositoDaoImpl.h"
#include "sales/payments/UDavpv_dinheiroDaoImpl.h"
#include "sales/payments/UDavpv_receber.h"
#include "sales/payments/UDavpv_receberDaoImpl.h"
#include "sales/payments/UDavpv_recebermanualcab.h"
#include "sales/payments/UDavpv_recebermanualcabDaoImpl.h"
#include "sales/payments/UDavpv_recebermanualparc.h"
#include "sales/payments/UDavpv_recebermanualparcDaoImpl.h"
#include "sales/payments/UDavpv_ticket.h"
#include "sales/payments/UDavpv_ticketDaoImpl.h"
#include "sales/payments/UFinanciamentoDaoImpl.h"
#include "sales/payments/UPagamentoColecao.h"
#include "sales/payments/UPagamentoDigitalDAO.h"
#include "tax/config/UCodigoBeneficioController.h"
#include "tax/engine/UImposto.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

/// A numbering that keeps meeting codes already taken ends here instead of looping for ever.
constexpr int g_tentativasNumeracaoVendaBO = 50;

QString codEmpresaDaVendaBO(const TVenda &pVenda)
{
    const auto &cabecalho = pVenda.Cabecalho();
    if (!cabecalho)
        return {};
    return cabecalho->Filial ? cabecalho->Filial->Codempresa : cabecalho->Codempresa;
}

QString codClienteDaVendaBO(const TPedidoc &pCabecalho)
{
    return pCabecalho.Cliente ? pCabecalho.Cliente->Codcliente : pCabecalho.Codcliente;
}

/// The receivable counts when it has a payment term and something to receive.
bool temPrazoVendaBO(const TColPagamentos *pPagamentos)
{
    return pPagamentos && !pPagamentos->Receber.Prazo.Codprazo.trimmed().isEmpty()
           && pPagamentos->Receber.TotalSemJuros() > 0;
}

QString formataVendaBO(const QString &pMascara, double pValor)
{
    return TFormatoNumero::FormatFloat(pMascara, pValor);
}

QString dataCurtaVendaBO(const QDateTime &pData)
{
    return pData.date().toString(funcoes::FormatoDataCurta);
}

/// "%<n>d" of a text that must hold an integer; blank reads 0.
QString inteiroAlinhadoVendaBO(const QString &pTexto, int pLargura)
{
    const QString t = pTexto.trimmed();
    const int valor = t.isEmpty() ? 0 : TFormatoNumero::StrToInt(t);
    return QString::number(valor).rightJustified(pLargura, u' ');
}

QDateTime dataDoTextoVendaBO(const QString &pTexto)
{
    const QDate d = QDate::fromString(pTexto.trimmed(), funcoes::FormatoDataCurta);
    return d.isValid() ? QDateTime(d, QTime()) : QDateTime();
}

} // namespace

TVendaBO &TVendaBO::getInstancia()
{
    static TVendaBO instancia(TConexao::getInstance().getConn());
    return instancia;
}

namespace {

TVendaBO::TFabricaItemBO &fabricaItemBOVendaBO()
{
    static TVendaBO::TFabricaItemBO fabrica;
    return fabrica;
}

/// The program's item business object on the sale business object's connection.
class TItemBOPadraoVendaBO : public IItemBOVenda
{
public:
    explicit TItemBOPadraoVendaBO(TFbConexao &pConexao)
        : m_bo(pConexao, QString())
    {}
    std::shared_ptr<TPedidoi> getItem(TItem &pItem, bool pEstoqueBaixado) override
    {
        return std::make_shared<TPedidoi>(m_bo.getItem(pItem, pEstoqueBaixado));
    }
    std::shared_ptr<TItem> getItem(const TPedidoi &pItem, bool pEstoqueBaixado) override
    {
        return m_bo.getItem(pItem, pEstoqueBaixado);
    }
    void InsereItem(TPedidoi &pItem) override { m_bo.InsereItem(pItem); }
    void AtualizaItem(TPedidoi &pItem) override { m_bo.AtualizaItem(pItem); }
    void DeletaItem(TPedidoi &pItem) override { m_bo.DeletaItem(pItem); }
    bool GravaProdutoNaoCadastrado(TPedidoc &pCabec, TItem &pItem) override
    {
        return m_bo.GravaProdutoNaoCadastrado(&pCabec, &pItem);
    }
    QString SituacaoTributariaDoProduto(const TProduto &pProduto) override
    {
        return m_bo.SituacaoTributariaDoProduto(pProduto);
    }
    std::shared_ptr<TColItens> getItensDoPedido(TVenda &pVenda, bool pEstoqueBaixado,
                                                bool pDesconsiderarItensExcluidos) override
    {
        return m_bo.getItensDoPedido(pVenda, pEstoqueBaixado, pDesconsiderarItensExcluidos);
    }

private:
    TItemBO m_bo;
};

} // namespace

void TVendaBO::DefineFabricaItemBO(TFabricaItemBO pFabrica)
{
    fabricaItemBOVendaBO() = std::move(pFabrica);
}

TVendaBO::TVendaBO(TFbConexao &pConexao, std::shared_ptr<IItemBOVenda> pItemBO)
    : m_conexao(&pConexao)
    , m_itemBO(std::move(pItemBO))
{
    if (!m_itemBO)
        m_itemBO = fabricaItemBOVendaBO() ? fabricaItemBOVendaBO()(pConexao)
                                          : std::make_shared<TItemBOPadraoVendaBO>(pConexao);
}

void TVendaBO::pLimpaTudo()
{
    m_itemBO.reset();
}

IItemBOVenda &TVendaBO::itemBO() const
{
    if (!m_itemBO)
        throw EBase(u"Objeto de itens da venda não definido."_s);
    return *m_itemBO;
}

// ---------------------------------------------------------------- numbering and saving

QString TVendaBO::GetGenerator(const QString &pCodEmpresa, TTipoDePedido pTipoDav)
{
    QString sequencia;
    int largura = 0;
    qint64 limite = 0;
    switch (pTipoDav) {
    case tpDAV:
    case tpDavOrcamento:
    case tpDavFaturado:
        sequencia = u"GEN_DAV"_s + pCodEmpresa;
        largura = 9;
        limite = 999999999LL;
        break;
    case tpDavPreVenda:
        sequencia = u"GEN_PREVENDA"_s + pCodEmpresa;
        largura = 10;
        limite = 9999999999LL;
        break;
    default:
        break;
    }
    qint64 valor = 0;
    QString nome;
    try {
        if (sequencia.isEmpty())
            throw EBase(u"Não há sequência de DAV para este tipo de documento."_s);
        nome = identificadorSql(sequencia);
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u" Select Gen_ID("_s + nome + u",1) as Codigo from RDB$DATABASE"_s);
        qry.Open();
        valor = qry.FieldByName(u"Codigo"_s).AsLargeInt();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Erro ao obter generator do DAV."_s, e, TClasseDoErro::Omite);
    }
    const QString resultado = QString::number(valor).rightJustified(largura, u'0');
    if (valor == limite && pTipoDav != tpDavFaturado) {
        comMotivoDeErro(u"Houve um problema ao reiniciar o generator "_s + nome + u"."_s, [&] {
            TQueryBdeDbExpress qry(Conexao());
            qry.SQL(u"Alter Sequence "_s + nome + u" Restart With 0"_s);
            qry.ExecSql();
        });
    }
    return resultado;
}

int TVendaBO::GetIdItem()
{
    return comMotivoDeErro(
        u"Erro ao obter generator do DAV."_s,
        [&] {
            TQueryBdeDbExpress qry(Conexao());
            qry.SQL(u" Select Gen_ID(GEN_IDITEM,1) as IdItem from RDB$DATABASE"_s);
            qry.Open();
            return qry.FieldByName(u"IdItem"_s).AsInteger();
        },
        TClasseDoErro::Omite);
}

bool TVendaBO::fInserePedidoC(TVenda &pVenda)
{
    try {
        const auto cabecalho = pVenda.Cabecalho();
        if (!cabecalho)
            throw EBase(u"Não há cabeçalho na venda."_s);
        if (!pVenda.Tipo())
            throw EBase(u"Não há tipo de venda para numerar o DAV."_s);
        cabecalho->Id_davpv = pVenda.Tipo()->GetNumeroDAV(pVenda);
        const QString codEmpresa = codEmpresaDaVendaBO(pVenda);
        TGenPDV gen(Conexao());
        TPedidocDaoImpl dao(Conexao());
        TSessao &sessao = TSessao::get();
        bool inserido = false;
        for (int tentativa = 0; tentativa < g_tentativasNumeracaoVendaBO && !inserido;
             ++tentativa) {
            const int n = gen.FRetornaUltimoCodPedido(codEmpresa, true);
            const QString codigo = QString::number(n).rightJustified(8, u'0');
            if (!dao.VerificaExistenciaPedido(codEmpresa, u"55"_s, codigo)) {
                cabecalho->Codpedido = codigo;
                cabecalho->Faturado = u"N"_s;
                cabecalho->Usadopor = sessao.Usuario().Usuario.trimmed();
                cabecalho->Registroemuso = u"S"_s;
                cabecalho->UsuarioWindows = TSessao::UsuarioLogadoWindows().toUpper();
                cabecalho->NomeMaquina = sessao.NomeComputador().toUpper();
                cabecalho->HashMaquina = sessao.HashMaquina().trimmed();
                cabecalho->AplicativoUsandoRegistro = u"PREVENDA"_s;
                cabecalho->Versao = sessao.VersaoSoftware().toUpper();
                if (temPrazoVendaBO(pVenda.Pagamentos().get()))
                    cabecalho->Codprazo = pVenda.Pagamentos()->Receber.Prazo.Codprazo;
                inserido = dao.FInsere(*cabecalho, false);
                if (inserido)
                    break;
            }
            // The DAV numbers of the branch must never fall behind a code in use; they only
            // move upward, and only through a sequence that exists under a valid name.
            const QString gerador = identificadorSql(u"GEN_DAV"_s + codEmpresa);
            if (TGenPDV::verificaExistencia(gerador))
                gen.PAtualizaGenerator(gerador, n, false);
        }
        if (!inserido)
            throw EBase(u"Não foi possível obter um código livre para o pedido após "_s
                        + QString::number(g_tentativasNumeracaoVendaBO)
                        + u" tentativas. Verifique o generator GENPREVENDA"_s + codEmpresa
                        + u"."_s);
        if (pVenda.CabecalhoComplemento()) {
            const auto complemento = fPreparaCabecalhoComplemento(pVenda);
            TComppedidocDaoImpl(Conexao()).FInsere(*complemento);
        }
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Erro ao inserir cabeçalho na PedidoC\r"_s
                + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
            e);
    }
}

std::shared_ptr<TComppedidoc> TVendaBO::fPreparaCabecalhoComplemento(TVenda &pVenda)
{
    return comMotivoDeErro(
        u"Erro ao preparar complemento para pedidoC."_s,
        [&] {
            auto complemento = pVenda.CabecalhoComplemento();
            if (!complemento)
                return complemento;
            if (const auto &cabecalho = pVenda.Cabecalho()) {
                complemento->Datavalidade = cabecalho->Dtvalidadedocto;
                complemento->Filial = cabecalho->Filial;
                complemento->Tipopedido = cabecalho->Tipopedido;
                complemento->Codpedido = cabecalho->Codpedido;
                complemento->Cliente = cabecalho->Cliente;
            }
            if (complemento->Profissional) {
                complemento->Comissaoprof = complemento->Profissional->Comissao;
                if (complemento->Profissional->Filial)
                    complemento->Filialprof =
                        std::make_shared<TFiliais>(*complemento->Profissional->Filial);
            }
            return complemento;
        },
        TClasseDoErro::Omite);
}

void TVendaBO::AtualizaPedidoC(TVenda &pVenda)
{
    try {
        const auto cabecalho = pVenda.Cabecalho();
        if (!cabecalho)
            throw EBase(u"Não há cabeçalho na venda."_s);
        if (pVenda.TipoDAV() == tpDavFaturado) {
            cabecalho->Codprazo.clear();
            if (temPrazoVendaBO(pVenda.Pagamentos().get()))
                cabecalho->Codprazo = pVenda.Pagamentos()->Receber.Prazo.Codprazo;
        }
        TPedidocDaoImpl(Conexao()).FUpdate(*cabecalho);
        if (pVenda.CabecalhoComplemento()) {
            const auto complemento = fPreparaCabecalhoComplemento(pVenda);
            TComppedidocDaoImpl(Conexao()).FUpdate(complemento.get());
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TVendaBO::fInserePagamentos(TVenda &pVenda)
{
    comMotivoDeErro(
        u"Erro ao inserir pagamentos da venda."_s,
        [&] {
            if (!pVenda.Cabecalho() || !pVenda.Pagamentos())
                throw EBase(u"Não há cabeçalho ou pagamentos na venda."_s);
            gravaPagamentos(pVenda, codEmpresaDaVendaBO(pVenda), pVenda.CodigoDAV());
        },
        TClasseDoErro::Omite);
    return true;
}

void TVendaBO::gravaPagamentos(TVenda &pVenda, const QString &pCodEmpresa, const QString &pDav)
{
    TColPagamentos &pag = *pVenda.Pagamentos();
    TPedidoc &cabecalho = *pVenda.Cabecalho();
    TFbConexao &con = Conexao();

    comMotivoDeErro(
        u"Erro ao atualizar dinheiro do DAV."_s,
        [&] {
            TDavpv_dinheiroDaoImpl dao(con);
            dao.FDeleta(pCodEmpresa, pDav);
            if (pag.Dinheiro > 0) {
                TDavpv_dinheiro d;
                d.CodEmpresa = pCodEmpresa;
                d.Id_davpv = pDav;
                d.Valor = pag.Dinheiro;
                dao.FInsereUpdate(d);
            }
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar cheques do DAV."_s,
        [&] {
            TDavpv_chequeDaoImpl dao(con);
            TDavpv_cheque chave;
            chave.Codempresa = pCodEmpresa;
            chave.Id_davpv = pDav;
            dao.FDeletaTodos(chave);
            if (pag.Cheques.TotalChequeGeral() <= 0)
                return;
            const TColDavpv_cheque linhas = comMotivoDeErro(
                u"Erro ao gerar receber com cheques."_s,
                [&] {
                    TColDavpv_cheque lista;
                    TBancosDao bancos(con);
                    TAgenciaDao agencias(con);
                    TClienteDao clientes(con);
                    for (qsizetype i = 0; i < pag.Cheques.Count(); ++i) {
                        const TCheque &c = pag.Cheques.FCheque(i);
                        TDavpv_cheque linha;
                        linha.Codempresa = pCodEmpresa;
                        linha.Id_davpv = pDav;
                        const auto banco = bancos.FRetorna(c.CodBanco);
                        linha.Banco = banco ? *banco : TBancos(c.CodBanco, c.NomeBanco);
                        const auto agencia = agencias.FRetorna(c.CodBanco, c.Agencia);
                        linha.Agencia =
                            agencia ? *agencia
                                    : TAgencia(linha.Banco, c.Agencia, QString(), QString());
                        linha.Conta = c.Conta;
                        linha.Numcheque = c.NumeroCheque;
                        linha.Dt_emissao = dataDoTextoVendaBO(c.DtEmissao());
                        linha.Dt_entrada = dataDoTextoVendaBO(c.DtEntrada());
                        linha.Sacado = c.NomeSacado;
                        linha.Cliente = clientes.FRetorna(c.Sacado);
                        linha.Historico = c.Historico;
                        linha.Codadmcartao = c.CodigoAdmCartao;
                        linha.Vlrcheque = c.Valor;
                        linha.Digconta = c.DigConta;
                        linha.Digagen = c.DigAgen;
                        linha.Nomebanco = c.NomeBanco;
                        linha.Digcheque = c.DigCheque;
                        linha.PessoaFJ = c.PessoaFJ;
                        linha.CNPJCPF = c.CNPJCPF();
                        linha.Telefone = c.Telefone;
                        lista.PAdiciona(linha);
                    }
                    return lista;
                },
                TClasseDoErro::Omite);
            dao.FInsereColecao(linhas);
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar ticket do DAV."_s,
        [&] {
            TDavpv_ticketDaoImpl dao(con);
            dao.FDeleta(pCodEmpresa, pDav);
            if (pag.Ticket.Total() <= 0)
                return;
            const TDavpv_ticket t = comMotivoDeErro(
                u"Erro ao prepara receber com ticket."_s,
                [&] {
                    TDavpv_ticket linha;
                    linha.CodEmpresa = pCodEmpresa;
                    linha.Id_davpv = pDav;
                    linha.Quantidade = int(pag.Ticket.Quantidade);
                    linha.Valorunitario = pag.Ticket.ValorUnitario;
                    linha.Descontoperc = pag.Ticket.DescontoPercentual;
                    linha.Descontovalor = pag.Ticket.DescontoValor;
                    return linha;
                },
                TClasseDoErro::Omite);
            dao.FInsere(t);
        },
        TClasseDoErro::Omite);

    const TReceber &receber = pag.Receber;
    const bool temReceber = receber.TotalSemJuros() > 0;
    comMotivoDeErro(
        u"Erro ao atualizar receber do DAV."_s,
        [&] {
            TDavpv_recebermanualcabDaoImpl daoCab(con);
            TDavpv_recebermanualparcDaoImpl daoParc(con);
            daoCab.FDeleta(pCodEmpresa, pDav);
            daoParc.FDeleta(pCodEmpresa, pDav);
            if (!temReceber || !receber.InformouManualmente)
                return;
            const TDavpv_recebermanualcab cab = comMotivoDeErro(
                u"Erro ao gerar receber manualmente."_s,
                [&] {
                    TDavpv_recebermanualcab linha;
                    linha.CodEmpresa = pCodEmpresa;
                    linha.Id_davpv = pDav;
                    linha.Dtemissao = receber.DtEmissao;
                    linha.Taxajuros = receber.Parcelas.TaxaDeJuros;
                    linha.Numeroparcelas = int(receber.Parcelas.size());
                    if (!receber.Parcelas.isEmpty())
                        linha.Dtinicial = receber.Parcelas.first().DtVencimento;
                    linha.Valorreceber = receber.Parcelas.TotalSemJuros();
                    linha.TipoDoc = receber.TipoDocto;
                    return linha;
                },
                TClasseDoErro::Omite);
            const TColDavpv_recebermanualparc parcelas = comMotivoDeErro(
                u"Erro ao gerar parcelas do receber manualmente."_s,
                [&] {
                    TColDavpv_recebermanualparc lista;
                    for (const auto &p : receber.Parcelas) {
                        TDavpv_recebermanualparc linha;
                        linha.CodEmpresa = pCodEmpresa;
                        linha.Id_davpv = pDav;
                        linha.Numeroparcela = p.NumeroParcela;
                        linha.Vencimento = p.DtVencimento;
                        linha.Valor = p.ValorSemJuros;
                        lista.PAdiciona(linha);
                    }
                    return lista;
                },
                TClasseDoErro::Omite);
            daoCab.FInsere(cab);
            daoParc.FInsereColecao(parcelas);
        },
        TClasseDoErro::Omite);
    comMotivoDeErro(
        u"Erro ao atualizar receber do DAV."_s,
        [&] {
            TDavpv_receberDaoImpl dao(con);
            dao.FDeleta(pCodEmpresa, pDav);
            if (!temReceber || receber.InformouManualmente)
                return;
            const TDavpv_receber r = comMotivoDeErro(
                u"Erro ao gerar receber automático."_s,
                [&] {
                    TDavpv_receber linha;
                    linha.CodEmpresa = pCodEmpresa;
                    linha.Id_davpv = pDav;
                    linha.Codprazo = receber.Prazo.Codprazo;
                    linha.Valor = receber.ValorSemJuros;
                    linha.TipoDoc = receber.TipoDocto;
                    linha.EncargoPrazo = receber.ValorEncargoPrazo;
                    return linha;
                },
                TClasseDoErro::Omite);
            dao.FInsere(r);
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar Cartão POS."_s,
        [&] {
            TDavpv_convenioDaoImpl dao(con);
            dao.FDeletaTodos(pCodEmpresa, pDav);
            if (pag.CartoesPOS.TotalPos() <= 0)
                return;
            for (const TPagamentoEmConvenio &p : pag.CartoesPOS) {
                TDavpv_convenio linha;
                linha.CodEmpresa = pCodEmpresa;
                linha.Id_davpv = pDav;
                linha.Convenio = p.Convenio;
                linha.Matricula = p.Matricula;
                linha.Protocolo = p.Protocolo;
                linha.Conveniado = p.Conveniado;
                linha.Valor = p.Valor;
                linha.DocAutorizacao = p.DocAutorizacao;
                linha.CodAutorizacao = p.TDavpv_convenio::CodAutorizacao;
                dao.FInsere(linha);
            }
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar Cartão TEF."_s,
        [&] {
            TDavpv_cartaoDaoImpl dao(con);
            dao.FDeletaTodos(pCodEmpresa, pDav);
            if (pag.CartoesTEF.TotalTef() <= 0)
                return;
            for (const TPagamentoEmCartaoTef &p : pag.CartoesTEF) {
                TDavpv_cartao linha;
                linha.CodEmpresa = pCodEmpresa;
                linha.Id_davpv = pDav;
                linha.Administradora = p.Administradora;
                linha.Vlrcartao = p.Vlrcartao;
                linha.Vlracrescimo = p.Vlracrescimo;
                dao.FInsere(linha);
            }
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar financiamento."_s,
        [&] {
            TDavpv_financiamentoDaoImpl dao(con);
            if (pag.Financiamento.Valorfinanciado > 0) {
                pag.Financiamento.Codempresa = pCodEmpresa;
                pag.Financiamento.Id_davpv = pDav;
                if (dao.FRetorna(pCodEmpresa, pDav))
                    dao.FUpdate(pag.Financiamento);
                else
                    dao.FInsere(pag.Financiamento);
            } else {
                dao.FDeleta(pCodEmpresa, cabecalho.Id_davpv);
            }
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar depósito."_s,
        [&] {
            TDavpv_depositoDaoImpl dao(con);
            if (pag.Deposito.Valor > 0) {
                pag.Deposito.CodEmpresa = pCodEmpresa;
                pag.Deposito.Id_davpv = pDav;
                if (dao.FRetorna(pCodEmpresa, pDav))
                    dao.FUpdate(pag.Deposito);
                else
                    dao.FInsere(pag.Deposito);
            } else {
                dao.FDeleta(pCodEmpresa, cabecalho.Id_davpv);
            }
        },
        TClasseDoErro::Omite);

    comMotivoDeErro(
        u"Erro ao atualizar Pagamentos Digitais."_s,
        [&] {
            TPagamentoDigitalDAO dao(con);
            for (TPagamentoDigital &p : pag.CartDigitais) {
                p.CodEmpresa = pCodEmpresa;
                p.ID_DAVPV = pDav;
            }
            dao.Deleta(TCondicao(u"ID_DAVPV = :ID_DAVPV AND CODEMPRESA = :CODEMPRESA"_s)
                           .Valor(u"ID_DAVPV"_s, pDav)
                           .Valor(u"CODEMPRESA"_s, pCodEmpresa));
            for (TPagamentoDigital &p : pag.CartDigitais) {
                p.CodPedido = cabecalho.Codpedido;
                p.TipoPedido = cabecalho.Tipopedido;
                if (p.Id < 1)
                    dao.Insere(p);
                else
                    dao.AtualizaOuInsere(p);
            }
        },
        TClasseDoErro::Omite);

    if (!pVenda.DAVFaturado)
        atualizaCredito(pVenda);
}

std::optional<TColDavpv_credito> TVendaBO::fPreparaPagamentoCredito(const TVenda &pVenda)
{
    const auto &pag = pVenda.Pagamentos();
    if (!pag || pag->Creditos.TotalUtilizado() <= 0)
        return std::nullopt;
    TColDavpv_credito lista;
    for (const TDavpv_credito &c : pag->Creditos) {
        TDavpv_credito r;
        r.CodEmpresa = codEmpresaDaVendaBO(pVenda);
        r.Id_davpv = pVenda.CodigoDAV();
        r.Tipodocumento = c.Tipodocumento;
        r.Documento = c.Documento;
        r.Tiporegistro = u"M"_s;
        r.Tipodocumentobaixa = u"55"_s;
        r.Documentobaixa = pVenda.CodigoPedido();
        r.Valorreservado = c.Valorreservado;
        r.CodEmpresaOrigem = c.CodEmpresaOrigem;
        lista.PAdiciona(r);
    }
    return lista;
}

bool TVendaBO::atualizaCredito(TVenda &pVenda)
{
    return comMotivoDeErro(
        u"Erro ao atualizar créditos."_s,
        [&] {
            TDavpv_creditoDaoImpl dao(Conexao());
            const TPedidoc &cabecalho = *pVenda.Cabecalho();
            const auto gravados = dao.FRetornaColecao(
                TCondicao(u"ID_DAVPV = :ID_DAVPV AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA "
                          "AND CODEMPRESA = :CODEMPRESA"_s)
                    .Valor(u"ID_DAVPV"_s, cabecalho.Id_davpv)
                    .Valor(u"DOCUMENTOBAIXA"_s, cabecalho.Codpedido)
                    .Valor(u"CODEMPRESA"_s, codEmpresaDaVendaBO(pVenda)));
            if (gravados)
                for (const TDavpv_credito &c : *gravados)
                    dao.fDeleta(c);
            const auto novos = fPreparaPagamentoCredito(pVenda);
            if (!novos)
                return false;
            for (const TDavpv_credito &c : *novos) {
                if (!dao.Fretorna(c))
                    dao.FInsere(c);
                else if (c.Valorreservado <= 0)
                    dao.fDeleta(c);
                else
                    dao.FUpdate(c);
            }
            return true;
        },
        TClasseDoErro::Omite);
}

void TVendaBO::GravaEncerramento(TVenda &pVenda)
{
    comMotivoDeErro(
        u"Erro ao inserir encerramento da venda."_s,
        [&] {
            const TDav_encerramento &enc = pVenda.Pagamentos()->Dav_encerramento;
            TDav_encerramentoDaoImpl dao(Conexao());
            if (enc.TrocoGerado <= 0 && enc.CreditoGerado <= 0) {
                dao.FDeleta(pVenda.CodigoDAV(), codEmpresaDaVendaBO(pVenda));
                return;
            }
            TDav_encerramento novo;
            novo.TrocoGerado = enc.TrocoGerado;
            novo.CreditoGerado = enc.CreditoGerado;
            novo.Codempresa = codEmpresaDaVendaBO(pVenda);
            novo.Id_dav = pVenda.CodigoDAV();
            dao.FInsere(novo);
        },
        TClasseDoErro::Omite);
}

bool TVendaBO::FFreteTabelado(TColPedidocfretes &pFretes, bool, const TPedidoc &pPedido)
{
    comMotivoDeErro(u"Houve um problema ao gravar os registros dos fretes tabelados."_s, [&] {
        TPedidocfretesDaoImpl dao(Conexao());
        const QString codEmpresa = pPedido.Filial ? pPedido.Filial->Codempresa : pPedido.Codempresa;
        if (const auto gravados =
                dao.FRetornaColecao(codEmpresa, pPedido.Tipopedido, pPedido.Codpedido))
            for (const TPedidocfretes &f : *gravados)
                dao.FDeleta(f.Codempresa, f.Tipopedido, f.Codpedido, f.Codlocal);
        for (TPedidocfretes &f : pFretes)
            f.Codpedido = pPedido.Codpedido;
        dao.FInsereColecao(pFretes);
    });
    return true;
}

void TVendaBO::AtualizaReservaC(TVenda &pVenda)
{
    try {
        if (!pVenda.ReservaC())
            throw EBase(u"Não há dados de reserva na venda."_s);
        TReservascDaoImpl(Conexao()).FUpdate(*pVenda.ReservaC());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

void TVendaBO::IncrementaVezesImpresso(TVenda &pVenda)
{
    try {
        if (!pVenda.Cabecalho())
            throw EBase(u"Não há cabeçalho na venda."_s);
        TPedidocDaoImpl(Conexao()).IncrementaVezesImpresso(pVenda);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

// ---------------------------------------------------------------- registers and mirrors

void TVendaBO::GravaRegistroD2(TVenda &pVenda)
{
    comMotivoDeErro(u"Erro ao gravar registro D2."_s, [&] {
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        TGravaLog r;
        r.CodEmpresa(codEmpresaDaVendaBO(pVenda));
        r.NumDAV(cabecalho.Id_davpv);
        r.CNPJEmitente(cabecalho.Filial ? cabecalho.Filial->Cgc : QString());
        r.SequenciaECFFiscal = 0;
        r.DataMov = cabecalho.Datapedido;
        r.TituloDAV(cabecalho.Tipodav == u"O"_s ? u"ORÇAMENTO"_s : u"PEDIDO"_s);
        r.ValorDAV = cabecalho.Totalpedido;
        if (cabecalho.Cliente) {
            r.NomeCliente(cabecalho.Cliente->Nome);
            r.CNPJCliente(cabecalho.Cliente->Cgccpf);
        }
        TGravaLogDao dao(Conexao());
        if (dao.FRetornaRegistroD2Log(r))
            dao.FAlteraRegistroD2Log(r);
        else
            dao.FInsereRegistroD2Log(r);
    });
}

TGravaLog TVendaBO::preparaRegistroItem(TItem &pItem)
{
    if (!pItem.Venda || !pItem.Venda->Cabecalho() || !pItem.Produto)
        throw EBase(u"Item sem venda, cabeçalho ou produto."_s);
    const TProduto &produto = *pItem.Produto;
    TGravaLog r;
    r.CodEmpresa(codEmpresaDaVendaBO(*pItem.Venda));
    r.NumDAV(pItem.Venda->Cabecalho()->Id_davpv);
    r.NumItem = pItem.Sequencial;
    r.CodProd(produto.Codprod);
    r.Referencia(produto.Referencia);
    r.Descricao(produto.Descricao);
    r.Unidade(pItem.Unidade.left(3));
    r.SitTribut(itemBO().SituacaoTributariaDoProduto(produto));
    r.Aliquota = produto.Tipoprod == u"S"_s ? produto.Aliqiss : produto.Aliqicmspdv;
    r.Cancelado(pItem.Status == TStatusItem::tsCancelado ? u"S"_s : u"N"_s);
    if (const auto &parametros = pItem.Venda->Parametros()) {
        r.CasasDecimaisQtde = TCasasDecimaisUtil::Count(parametros->Mascaraquant);
        r.CasasDecimaisValor = TCasasDecimaisUtil::Count(parametros->Mascaravalor);
    }
    r.Quantidade = pItem.Quantidade;
    r.VlrUnit = pItem.PrecoVenda;
    r.VlrDesc = pItem.Quantidade * pItem.Desconto;
    r.VlrAcresc = pItem.Quantidade * pItem.Acrescimo;
    r.TotalLiquido = pItem.TotalLiquidoDAV();
    r.DataMov = QDateTime::currentDateTime();
    return r;
}

void TVendaBO::GravaRegistroD3(TItem &pItem)
{
    comMotivoDeErro(
        u"Erro ao gravar registro D3."_s,
        [&] {
            const TGravaLog r = preparaRegistroItem(pItem);
            TGravaLogDao dao(Conexao());
            const auto gravado = dao.FRetornaRegistroD3Log(r.CodEmpresa(), r.NumDAV(), r.NumItem);
            if (!gravado)
                dao.FInsereRegistroD3Log(r);
            else if (pItem.Status == TStatusItem::tsCancelado)
                dao.FExcluiRegistroD3Log(r);
            else
                dao.FAlteraRegistroD3Log(r);
        },
        TClasseDoErro::Omite);
}

void TVendaBO::GravaRegistroD4(TItem &pItem, TOperacao pOperacao, const TGravaLog *PLogAntigo)
{
    comMotivoDeErro(
        u"Erro ao gravar registro D4."_s,
        [&] {
            TGravaLog r = preparaRegistroItem(pItem);
            r.HoraMov(QTime::currentTime().toString(u"HH:mm:ss"_s).left(8));
            if (pOperacao != TOperacao::toIncluir) {
                r.Quantidade = PLogAntigo ? PLogAntigo->Quantidade : 0;
                r.VlrUnit = PLogAntigo ? PLogAntigo->VlrUnit : 0;
                r.VlrDesc = PLogAntigo ? PLogAntigo->VlrDesc : 0;
                r.VlrAcresc = PLogAntigo ? PLogAntigo->VlrAcresc : 0;
                r.TotalLiquido = PLogAntigo ? PLogAntigo->TotalLiquido : 0;
            }
            switch (pOperacao) {
            case TOperacao::toIncluir:
                r.TipoAlteracao(u"I"_s);
                break;
            case TOperacao::toAlterar:
                r.TipoAlteracao(u"A"_s);
                break;
            case TOperacao::toExcluir:
                r.TipoAlteracao(u"E"_s);
                break;
            default:
                break;
            }
            TGravaLogDao(Conexao()).FInsereRegistroD4Log(r);
        },
        TClasseDoErro::Omite);
}

std::optional<TGravaLog> TVendaBO::RetornaD3Antigo(TFbConexao &pConexao, const QString &pEmpresa,
                                                   const QString &pNumdav, const QString &pCodprod)
{
    return comMotivoDeErro(QString(), [&]() -> std::optional<TGravaLog> {
        const ColunasDao::TConsulta consulta(
            pConexao, u"SELECT * FROM ECF_REGISTROD3 WHERE CODEMPRESA = :CODEMPRESA "
                      "AND NUMDAV = :NUMDAV AND CODPROD = :CODPROD"_s);
        TQueryBdeDbExpress &qry = *consulta;
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pEmpresa);
        qry.ParamByName(u"NUMDAV"_s).AsString(pNumdav);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
        qry.Open();
        if (qry.IsEmpty())
            return std::nullopt;
        TGravaLog r;
        r.CodEmpresa(qry.FieldByName(u"CODEMPRESA"_s).AsString());
        r.NumDAV(qry.FieldByName(u"NUMDAV"_s).AsString());
        r.NumItem = qry.FieldByName(u"NUMITEM"_s).AsInteger();
        r.DataMov = qry.FieldByName(u"DT_INCLUSAO"_s).AsDateTime();
        r.CodProd(qry.FieldByName(u"CODPROD"_s).AsString());
        r.Referencia(qry.FieldByName(u"REFERENCIA"_s).AsString());
        r.Descricao(qry.FieldByName(u"DESCRICAO"_s).AsString());
        r.Quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
        r.Unidade(qry.FieldByName(u"UNIDADE"_s).AsString());
        r.VlrUnit = qry.FieldByName(u"VLRUNIT"_s).AsFloat();
        r.VlrDesc = qry.FieldByName(u"VLRDESC"_s).AsFloat();
        r.VlrAcresc = qry.FieldByName(u"VLRACRESC"_s).AsFloat();
        r.TotalLiquido = qry.FieldByName(u"TOTALLIQUIDO"_s).AsFloat();
        r.SitTribut(qry.FieldByName(u"SITTRIBUT"_s).AsString());
        r.Aliquota = qry.FieldByName(u"ALIQUOTA"_s).AsFloat();
        r.Cancelado(qry.FieldByName(u"CANCELADO"_s).AsString());
        r.CasasDecimaisQtde = qry.FieldByName(u"CASASDECIMAISQTDE"_s).AsInteger();
        r.CasasDecimaisValor = qry.FieldByName(u"CASASDECIMAISVALOR"_s).AsInteger();
        return r;
    });
}

TGravaLog TVendaBO::fPreparaLogRegistroD3(TItem &pItem)
{
    return comMotivoDeErro(
        u"Erro ao preencher o log do registro D3."_s,
        [&] {
            TGravaLog r = preparaRegistroItem(pItem);
            r.Referencia(pItem.Produto->Referencia.left(14));
            r.VlrDesc = pItem.Desconto;
            r.VlrAcresc = pItem.Acrescimo;
            r.TotalLiquido = pItem.TotalLiquido();
            return r;
        },
        TClasseDoErro::Omite);
}

bool TVendaBO::AjustaSequencialDAV(TVenda *pVenda)
{
    if (!pVenda)
        return false;
    return comMotivoDeErro(u"Houve um problema ao ajustar o sequencial dos itens do DAV."_s, [&] {
        const TPedidoc &cabecalho = *pVenda->Cabecalho();
        TColItens &itens = *pVenda->Itens();
        const bool ajustou = TPedidoiDaoImpl(Conexao()).AjustaSequencialPedidoi(
            cabecalho.Codpedido, codEmpresaDaVendaBO(*pVenda), cabecalho.Tipopedido);
        if (!ajustou) {
            int numero = 0;
            for (const auto &item : itens.Lista())
                if (item->Status != TStatusItem::tsCancelado)
                    item->Sequencial = ++numero;
            itens.NumeroSequencial(numero == 0 ? 1 : numero);
            return false;
        }
        TGravaLogDao dao(Conexao());
        bool resultado = true;
        for (const auto &item : itens.Lista())
            resultado = dao.FExcluiRegistrosD3DAV(fPreparaLogRegistroD3(*item));
        if (!resultado)
            return false;
        int numero = 0;
        for (const auto &item : itens.Lista()) {
            if (item->Status == TStatusItem::tsCancelado) {
                item->Sequencial = -1;
                continue;
            }
            item->Sequencial = ++numero;
            if (pVenda->TipoDAV() != tpDavFaturado)
                resultado = dao.FInsereRegistroD3Log(fPreparaLogRegistroD3(*item));
        }
        itens.NumeroSequencial(numero);
        return resultado;
    });
}

QStringList TVendaBO::MontaLayoutEspelhoPedidoC(TVenda &pVenda)
{
    return comMotivoDeErro(
        u"Houve um problema na geração do layout do MD5 da EspelhoPedidoC."_s, [&] {
            const TPedidoc &cabecalho = *pVenda.Cabecalho();
            const auto cliente = TClienteDao(Conexao()).FRetorna(codClienteDaVendaBO(cabecalho));
            return QStringList{
                u"Numero COO: "_s + inteiroAlinhadoVendaBO(cabecalho.Coodavimpfiscal, 6),
                u"Numero COODAV: "_s + cabecalho.Id_davpv,
                u"Numero ECF: "_s + inteiroAlinhadoVendaBO(cabecalho.Numcupom, 3),
                u"Cliente: "_s + (cliente ? cliente->Nome : QString()),
                u"CNPJ Cliente: "_s + (cliente ? cliente->Cgccpf : QString()),
                u"Numero DAV: "_s + cabecalho.Id_davpv,
                u"Data DAV: "_s + dataCurtaVendaBO(cabecalho.Datapedido),
                u"Valor DAV: "_s + formataVendaBO(u"0.00"_s, cabecalho.Totalpedido),
            };
        });
}

void TVendaBO::PGeraEspelhoPedidoC(TVenda &pVenda, TOperacao VpOperacao)
{
    comMotivoDeErro(u"Houve um problema ao atualizar a tabela \"EspelhoPedidoC\"."_s, [&] {
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        TEspelhopedidoc e;
        e.Codempresa = codEmpresaDaVendaBO(pVenda);
        e.Tipopedido = cabecalho.Tipopedido;
        e.Codcliente = codClienteDaVendaBO(cabecalho);
        e.Codpedido = pVenda.CodigoPedido();
        e.Md5 = TManipulaMD5::getMd5(MontaLayoutEspelhoPedidoC(pVenda));
        TEspelhopedidocDaoImpl dao(Conexao());
        if (VpOperacao == TOperacao::toIncluir)
            dao.FInsere(e);
        else if (VpOperacao == TOperacao::toAlterar)
            dao.FUpdate(e);
        else
            dao.FDeleta(e.Codempresa, e.Tipopedido, e.Codpedido);
    });
}

QStringList TVendaBO::MontaLayoutEspelhoPedidoI(TItem &pItem, const QString &pCancelado)
{
    return comMotivoDeErro(
        u"Houve um problema na geração do layout do MD5 da EspelhoPedidoI."_s, [&] {
            if (!pItem.Venda || !pItem.Produto)
                throw EBase(u"Item sem venda ou produto."_s);
            // The item carries the product the sale read for it, the one its D3 row describes.
            const TProduto &produto = *pItem.Produto;
            return QStringList{
                u"DAV: "_s + pItem.Venda->CodigoDAV(),
                u"Data Inclusao: "_s + dataCurtaVendaBO(pItem.Dt_Inclusao),
                u"Numero do Item: "_s + QString::number(pItem.Sequencial).rightJustified(3, u' '),
                u"CodProd: "_s + pItem.Produto->Codprod,
                u"Referência: "_s + pItem.Produto->Referencia,
                u"Descricao: "_s + produto.Descricao,
                u"Quantidade: "_s + formataVendaBO(u"0.000"_s, pItem.Quantidade),
                u"Unidade: "_s + pItem.Unidade,
                u"Valor Unitário: "_s + formataVendaBO(u"0.00"_s, pItem.PrecoVenda),
                u"Desconto: "_s + formataVendaBO(u"0.00"_s, pItem.Quantidade * pItem.Desconto),
                u"Acréscimo: "_s + formataVendaBO(u"0.00"_s, pItem.Acrescimo),
                u"Total Líquido: "_s + formataVendaBO(u"0.00"_s, pItem.TotalLiquido()),
                u"Totalizador Parcial: "_s + itemBO().SituacaoTributariaDoProduto(produto),
                u"Cancelado: "_s + pCancelado,
            };
        });
}

void TVendaBO::PGeraEspelhoPedidoI(const TPedidoi &PPedidoI, TItem &pItem, TOperacao VpOperacao)
{
    comMotivoDeErro(u"Houve um problema ao atualizar a tabela \"EspelhoPedidoI\". "_s, [&] {
        if (!pItem.Venda)
            throw EBase(u"Item sem venda."_s);
        TEspelhopedidoi e;
        e.Codempresa = codEmpresaDaVendaBO(*pItem.Venda);
        e.Tipopedido = u"55"_s;
        e.Codpedido = pItem.Venda->CodigoPedido();
        e.Codprod = PPedidoI.Produto ? PPedidoI.Produto->Codprod : QString();
        e.Codgrade = PPedidoI.Codgrade;
        e.Sequencia = PPedidoI.Sequencia;
        e.Md5 = TManipulaMD5::getMd5(MontaLayoutEspelhoPedidoI(pItem, PPedidoI.Cancelado));
        TEspelhopedidoiDaoImpl dao(Conexao());
        switch (VpOperacao) {
        case TOperacao::toIncluir:
            if (dao.FRetorna(e))
                dao.FUpdate(e);
            else
                dao.FInsere(e);
            break;
        case TOperacao::toAlterar:
            dao.FUpdate(e);
            break;
        case TOperacao::toExcluir:
            dao.FDeleta(e);
            break;
        default:
            break;
        }
    });
}

// ---------------------------------------------------------------- life cycle

bool TVendaBO::AtualizaUsoDoDAV(TVenda *pVenda, const QString &pOpcao)
{
    if (!pVenda || !pVenda->Cabecalho() || !pVenda->Cabecalho()->Filial
        || !pVenda->Cabecalho()->Cliente || pVenda->CodigoPedido().isEmpty())
        return false;
    return comMotivoDeErro(QString(), [&] {
        TPedidoc &cabecalho = *pVenda->Cabecalho();
        TSessao &sessao = TSessao::get();
        if (pOpcao.trimmed() == u"S"_s) {
            cabecalho.Usadopor = sessao.Usuario().Usuario.trimmed();
            cabecalho.Registroemuso = u"S"_s;
            cabecalho.UsuarioWindows = TSessao::UsuarioLogadoWindows().toUpper();
            cabecalho.NomeMaquina = sessao.NomeComputador().toUpper();
            cabecalho.HashMaquina = sessao.HashMaquina().trimmed();
            cabecalho.Versao = sessao.VersaoSoftware().toUpper();
            cabecalho.AplicativoUsandoRegistro = u"PREVENDA"_s;
        } else {
            cabecalho.Usadopor.clear();
            cabecalho.UsuarioWindows.clear();
            cabecalho.NomeMaquina.clear();
            cabecalho.HashMaquina.clear();
            cabecalho.AplicativoUsandoRegistro.clear();
            cabecalho.Registroemuso = u"N"_s;
        }
        // Taking a DAV another station holds answers false: the mark is the only guard.
        return TPedidocDaoImpl(Conexao()).setaUsadoPor(cabecalho);
    });
}

QString TVendaBO::VerificaUsoDoDAV(const QString &pEmpresa, const QString &pTipoPedido,
                                   const QString &pCodPedido, const QString &pCodCliente,
                                   const QString &pCodigoDAV, TRegistroEmUso &pRegistroEmUso)
{
    try {
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u"SELECT REGISTROEMUSO, USADOPOR, USUARIOWINDOWS, NOMEMAQUINA, HASHMAQUINA, "
                "APLICATIVOUSANDOREGISTRO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                "AND CODCLIENTE = :CODCLIENTE"_s);
        if (!pCodigoDAV.trimmed().isEmpty())
            qry.SQL() << u" AND ID_DAVPV = :ID_DAVPV"_s;
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pEmpresa);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
        if (!pCodigoDAV.trimmed().isEmpty())
            qry.ParamByName(u"ID_DAVPV"_s).AsString(pCodigoDAV);
        qry.Open();
        if (qry.IsEmpty() || qry.FieldByName(u"REGISTROEMUSO"_s).AsString() != u"S"_s)
            return {};
        pRegistroEmUso.RegistroEmUso = qry.FieldByName(u"REGISTROEMUSO"_s).AsString();
        pRegistroEmUso.UsadoPor = qry.FieldByName(u"USADOPOR"_s).AsString();
        pRegistroEmUso.UsuarioWindows = qry.FieldByName(u"USUARIOWINDOWS"_s).AsString();
        pRegistroEmUso.NomeMaquina = qry.FieldByName(u"NOMEMAQUINA"_s).AsString();
        pRegistroEmUso.HashMaquina = qry.FieldByName(u"HASHMAQUINA"_s).AsString();
        pRegistroEmUso.AppUsandoRegistro =
            qry.FieldByName(u"APLICATIVOUSANDOREGISTRO"_s).AsString();
        return pRegistroEmUso.UsadoPor;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

QString TVendaBO::VerificaUsoDoDAV(TVenda &pVenda, TRegistroEmUso &pRegistroEmUso)
{
    const auto &cabecalho = pVenda.Cabecalho();
    if (!cabecalho)
        return {};
    return VerificaUsoDoDAV(codEmpresaDaVendaBO(pVenda), cabecalho->Tipopedido,
                            pVenda.CodigoPedido(), codClienteDaVendaBO(*cabecalho),
                            pVenda.CodigoDAV(), pRegistroEmUso);
}

namespace {

bool atualizaFaturadoVendaBO(TFbConexao &pConexao, const QString &pSql,
                             const QList<std::pair<QString, QVariant>> &pValores)
{
    return comMotivoDeErro(u"Houve um erro ao atualizar o campo \"FATURADO\" do DAV"_s, [&] {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        TCondicao parametros(u"1=1"_s);
        for (const auto &[nome, valor] : pValores)
            parametros.Valor(nome, valor);
        parametros.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

} // namespace

bool TVendaBO::AtualizaCampoFaturadoNoDAV(const QString &pOpcao, const QString &pCodEmp,
                                          const QString &pCodPed)
{
    return atualizaFaturadoVendaBO(
        Conexao(),
        u"UPDATE PEDIDOC SET FATURADO = :FATURADO WHERE CODPEDIDO = :CODPEDIDO "
        "AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '55'"_s,
        {{u"FATURADO"_s, pOpcao}, {u"CODPEDIDO"_s, pCodPed}, {u"CODEMPRESA"_s, pCodEmp}});
}

bool TVendaBO::AtualizaDataFaturamentoDAV(const QDateTime &pDtFatura, const QString &pCodEmp,
                                          const QString &pCodPed)
{
    return atualizaFaturadoVendaBO(
        Conexao(),
        u"UPDATE PEDIDOC SET DATAFATURA = :DATAFATURA WHERE CODPEDIDO = :CODPEDIDO "
        "AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '55' AND FATURADO = 'N'"_s,
        {{u"DATAFATURA"_s, pDtFatura.date()},
         {u"CODPEDIDO"_s, pCodPed},
         {u"CODEMPRESA"_s, pCodEmp}});
}

bool TVendaBO::ExclusaoLogicaDePrevenda(const QString &pCodEmp, const QString &pCodPed,
                                        const QString &pUsuario)
{
    if (pUsuario.trimmed().isEmpty() || pCodEmp.trimmed().isEmpty() || pCodPed.trimmed().isEmpty())
        return false;
    const QDateTime agora = QDateTime::currentDateTime();
    return atualizaFaturadoVendaBO(
        Conexao(),
        u"UPDATE PEDIDOC SET FATURADO = 'X', USUARIOQUECANCELOU = :USUARIO, "
        "DATACANCELAMENTO = :DATACANCELAMENTO, HORACANCELAMENTO = :HORACANCELAMENTO, "
        "TIPOPEDIDOIMPORTADO = NULL, CODPEDIDOIMPORTADO = NULL WHERE CODEMPRESA = :CODEMPRESA "
        "AND TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO"_s,
        {{u"USUARIO"_s, pUsuario},
         {u"DATACANCELAMENTO"_s, agora},
         {u"HORACANCELAMENTO"_s, agora.time().toString(u"HH:mm:ss"_s)},
         {u"CODEMPRESA"_s, pCodEmp},
         {u"CODPEDIDO"_s, pCodPed}});
}

void TVendaBO::RefazReservaDAV(const QString &pCodEmpresa, const QString &pCodPedido,
                               const QString &pCodEmpNF, const QString &pCodPedNF,
                               bool pEstoqueBaixado)
{
    Q_UNUSED(pEstoqueBaixado)
    try {
        TPedidocDaoImpl pedidos(Conexao());
        auto pedidoNF = pedidos.FRetorna(pCodEmpNF, u"51"_s, pCodPedNF, true);
        auto cabecalhoDav = pedidos.FRetorna(pCodEmpresa, u"55"_s, pCodPedido, true);
        if (!cabecalhoDav)
            throw EBase(u"Não foi possível localizar o DAV informado."_s);
        const auto parametros = TParamdavDao(Conexao()).FRetorna(pCodEmpresa);
        const TTipoDePedido tipo =
            TTipoDePedidoUtil::getTipo(cabecalhoDav->Tipodav.toUpper(), true);
        auto processador =
            TFactoryDAV::Get(Conexao(), tipo, parametros ? *parametros : TParamdav(), QString());

        TVenda vendaNF;
        if (pedidoNF) {
            vendaNF.Cabecalho(pedidoNF);
            if (auto itens = itemBO().getItensDoPedido(vendaNF, true, false))
                vendaNF.Itens(std::move(itens));
            vendaNF.ReservaC(fRetornaReservaC(*pedidoNF, Conexao()));
        }
        TVenda dav(tipo, std::move(processador), TProcCallback());
        dav.Gravada = true;
        dav.Cabecalho(cabecalhoDav);
        if (auto itens = itemBO().getItensDoPedido(dav, true, false))
            dav.Itens(std::move(itens));
        dav.ReservaC(fRetornaReservaC(*cabecalhoDav, Conexao()));
        if (!dav.Itens() || !vendaNF.Itens())
            return;

        const TEstoqueBO estoque(Conexao());
        for (const auto &item : dav.Itens()->Lista()) {
            if (!item || !item->Produto)
                continue;
            const auto itemNF = vendaNF.Itens()->getItemByIDItem(item->Sequencial);
            if (!itemNF)
                continue;
            if (tipo != tpDAV) {
                item->EstoqueVariacao = itemNF->EstoqueVariacao;
            } else if (cabecalhoDav->Itens) {
                if (const TPedidoi *gravado = cabecalhoDav->Itens->FRetorna(
                        item->Produto->Codprod, u"0000"_s, item->IdItem()))
                    item->EstoqueVariacao = estoque.getEstoqueVariacaoDoItem(*gravado, false);
            }
            estoque.DeletaReserva(*itemNF, false, false, false);
            // The product itself is reserved again: without it the DAV item would hold no stock.
            estoque.ReservaItem(*item, false, false, true);
        }
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao refazer a reserva do DAV.\r"_s + mensagemDe(e));
    }
}

bool TVendaBO::MontaLogPedidoEntrega(TVenda *pVenda, const QString &pUsuario)
{
    if (!pVenda || !pVenda->Cabecalho() || !pVenda->Parametros()
        || pVenda->Parametros()->UtilizaConferenciaCega != u"S"_s)
        return false;
    return comMotivoDeErro(
        u"Houve um problema ao desfazer o registro da tabela \"LogPedidoEntrega\"."_s, [&] {
            const TPedidoc &cabecalho = *pVenda->Cabecalho();
            TQueryBdeDbExpress qry(Conexao());
            qry.SQL(u"INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, "
                    "CODCLIENTE, CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES "
                    "(:CODEMPRESA, :CODPEDIDO, :TIPOPEDIDO, :CODCLIENTE, '', 'Em separação', "
                    ":HISTORICO, :DATA, :HORA, :USUARIO)"_s);
            qry.ParamByName(u"CODEMPRESA"_s).AsString(codEmpresaDaVendaBO(*pVenda));
            qry.ParamByName(u"CODPEDIDO"_s).AsString(cabecalho.Codpedido);
            qry.ParamByName(u"TIPOPEDIDO"_s).AsString(cabecalho.Tipopedido);
            qry.ParamByName(u"CODCLIENTE"_s).AsString(codClienteDaVendaBO(cabecalho));
            qry.ParamByName(u"HISTORICO"_s).AsString(u"Alteração do documento DAV/Pré-venda"_s);
            const QDateTime agora = QDateTime::currentDateTime();
            qry.ParamByName(u"DATA"_s).AsDate(agora.date());
            qry.ParamByName(u"HORA"_s).AsString(agora.time().toString(u"HH:mm"_s));
            qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
            qry.ExecSql();
            return qry.RowsAffected() > 0;
        });
}

bool TVendaBO::VerificaSeTodosItensEstaoCancelados(const TColItens *pItens)
{
    if (!pItens)
        return false;
    for (const auto &item : pItens->Lista())
        if (item->Status != TStatusItem::tsCancelado)
            return false;
    return true;
}

void TVendaBO::PExcluiFormasDePagamento(const QString &pCodEmpresa, const QString &VpIdDavPv,
                                        const TColPagamentos *VpPagamentos, TFbConexao &VpConexao)
{
    if (!VpPagamentos)
        return;
    comMotivoDeErro(
        u"Houve um problema ao excluir as formas de pagamento utilizadas no DAV."_s, [&] {
            const TColPagamentos &pag = *VpPagamentos;
            const TCondicao doDav =
                TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                    .Valor(u"ID_DAVPV"_s, VpIdDavPv);
            if (pag.Dinheiro > 0)
                TDavpv_dinheiroDaoImpl(VpConexao).FDeleta(pCodEmpresa, VpIdDavPv);
            TDavpv_ticketDaoImpl(VpConexao).FDeleta(pCodEmpresa, VpIdDavPv);
            {
                TDavpv_convenioDaoImpl dao(VpConexao);
                if (const auto linhas = dao.FRetornaColecao(doDav))
                    for (const auto &l : *linhas)
                        dao.FDeleta(l);
            }
            {
                TDavpv_cartaoDaoImpl dao(VpConexao);
                if (const auto linhas = dao.FRetornaColecao(doDav))
                    for (const auto &l : *linhas)
                        dao.FDeleta(l);
            }
            TDavpv_financiamentoDaoImpl(VpConexao).FDeleta(pCodEmpresa, VpIdDavPv);
            TDavpv_depositoDaoImpl(VpConexao).FDeleta(pCodEmpresa, VpIdDavPv);
            {
                TDavpv_chequeDaoImpl dao(VpConexao);
                if (const auto linhas = dao.FRetornaColecao(doDav))
                    for (const auto &l : *linhas)
                        dao.FDeletaTodos(l);
            }
            {
                TDavpv_creditoDaoImpl dao(VpConexao);
                if (const auto linhas = dao.FRetornaColecao(doDav))
                    for (const auto &l : *linhas)
                        dao.fDeleta(l);
            }
            if (pag.Receber.InformouManualmente) {
                TDavpv_recebermanualcabDaoImpl daoCab(VpConexao);
                if (daoCab.FRetorna(pCodEmpresa, VpIdDavPv)) {
                    TDavpv_recebermanualparcDaoImpl(VpConexao).FDeleta(pCodEmpresa, VpIdDavPv);
                    daoCab.FDeleta(pCodEmpresa, VpIdDavPv);
                }
            } else {
                TDavpv_receberDaoImpl(VpConexao).FDeleta(pCodEmpresa, VpIdDavPv);
            }
            {
                TPagamentoDigitalDAO dao(VpConexao);
                if (const auto linhas = dao.RetornaLista(doDav))
                    for (const auto &l : *linhas)
                        dao.Deleta(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, l.Id));
            }
        });
}

void TVendaBO::GeraInformacoesDAV(TVenda &pVenda, const QString &pTabela, const QString &pChaveLog)
{
    TPedidoc &cabecalho = *pVenda.Cabecalho();
    const bool orcamentoAntigo = !cabecalho.OrcAntigo.trimmed().isEmpty();
    if (!cabecalho.Id_davpv.trimmed().isEmpty() && !orcamentoAntigo)
        return;
    if (cabecalho.Id_davpv.trimmed().isEmpty()) {
        if (!pVenda.Tipo())
            throw EBase(u"Não há tipo de venda para numerar o DAV."_s);
        cabecalho.Id_davpv = pVenda.Tipo()->GetNumeroDAV(pVenda);
    }
    const auto parametros = TParametrosBO::get().getParamdav(TSessao::get().Filial().Codempresa);
    const int validade = parametros ? parametros->Validadedavprevenda : 0;
    cabecalho.Dtvalidadedocto = validade != 0 ? cabecalho.Datapedido.addDays(validade)
                                              : QDateTime(QDate(2999, 12, 31), QTime());
    if (orcamentoAntigo) {
        TDav(TConexao::get().getConn()).ExcluiOrcamentoAntigo(pVenda);
        TLogBO::get().RegistraLog(pTabela, pChaveLog, TTipoAcaoLog::tpInclusao,
                                  u"Pré-venda incluída através do antigo Orçamento "_s
                                      + cabecalho.OrcAntigo);
    } else {
        TLogBO::get().RegistraLog(pTabela, pChaveLog, TTipoAcaoLog::tpAlteracao,
                                  u"Pedido alterado de PDV para DAV."_s);
    }
}

bool TVendaBO::IsPedidoExcluido(const TVenda *pVenda)
{
    if (!pVenda || !pVenda->Cabecalho())
        return false;
    try {
        const TPedidoc &c = *pVenda->Cabecalho();
        return TPedidocDaoImpl(Conexao()).IsPedidoExcluido(c.Codempresa, c.Tipopedido, c.Codpedido);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao validar se o pedido foi excluído: "_s + mensagemDe(e), e);
    }
}

int TVendaBO::ConsultaImpressoes(const TVenda *pVenda)
{
    if (!pVenda || !pVenda->Cabecalho())
        return 0;
    return comMotivoDeErro(u"Nao foi possível retornar a quantidade de impressões."_s, [&] {
        const TPedidoc &c = *pVenda->Cabecalho();
        return TPedidocDaoImpl(TConexao::get().getConn())
            .ConsultaImpressoes(c.Codempresa, c.Codpedido, c.Tipopedido);
    });
}

bool TVendaBO::AtualizaVezesImpresso(const TVenda *pVenda, int xImpressoes)
{
    if (!pVenda || !pVenda->Cabecalho())
        return false;
    return comMotivoDeErro(u"Nao foi possível retornar a quantidade de impressões."_s, [&] {
        const TPedidoc &c = *pVenda->Cabecalho();
        return TPedidocDaoImpl(TConexao::get().getConn())
            .AtualizaVezesImpresso(c.Codempresa, c.Tipopedido, c.Codpedido, xImpressoes);
    });
}

// ---------------------------------------------------------------- checks

namespace {

/// The quantity or weight in the item's unit brought to the product's sale unit.
double convertePelaUnidadeVendaBO(const TItem &pItem, double pValor)
{
    if (!pItem.Produto || pItem.Unidade == pItem.Produto->Unidadesaida)
        return pValor;
    const auto unidade = TUnidadeBO::getInstancia().RetornaUnidade(pItem.Unidade);
    if (!unidade || unidade->Fatorconversao == 0)
        return pValor;
    return unidade->Multdivide == u"D"_s ? pValor / unidade->Fatorconversao
                                         : pValor * unidade->Fatorconversao;
}

} // namespace

double TVendaBO::CalculaQuantidadeVolumeTransporte(const TVenda &pVenda)
{
    double total = 0;
    if (!pVenda.Itens())
        return total;
    const auto paranf = TParametrosBO::get().ParaNF();
    const bool volumeMultiplo = paranf && paranf->VolumeMultiplo == u"S"_s;
    for (const auto &item : pVenda.Itens()->Lista()) {
        if (!item)
            continue;
        double q = convertePelaUnidadeVendaBO(*item, item->Quantidade);
        if (item->Produto && item->Produto->Multiplo > 0 && volumeMultiplo)
            q /= item->Produto->Multiplo;
        total += q;
    }
    return total;
}

double TVendaBO::CalculaPesoTransporte(const TVenda &pVenda)
{
    double total = 0;
    if (!pVenda.Itens())
        return total;
    for (const auto &item : pVenda.Itens()->Lista()) {
        if (!item || !item->Produto)
            continue;
        total += item->Quantidade * convertePelaUnidadeVendaBO(*item, item->Produto->Peso);
    }
    return total;
}

std::optional<TNfsaidc> TVendaBO::BuscaNotaRemessa(const QString &pCodEmpresa,
                                                   const QString &pCodCliente,
                                                   const QString &pNumNf, const QString &pSerie)
{
    return TNfsaidcDao(Conexao()).FRetorna(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND NUMNF = :NUMNF "
                  "AND SERIE = :SERIE"_s)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"CODCLIENTE"_s, pCodCliente)
            .Valor(u"NUMNF"_s, pNumNf)
            .Valor(u"SERIE"_s, pSerie),
        false);
}

bool TVendaBO::NotaRemessaDisponivel(const QString &pCodEmpresa, const QString &pCodCliente,
                                     const QString &pNumNf, const QString &pSerie)
{
    return TNfsaidcDao(Conexao()).NotaRemessaDisponivel(pCodEmpresa, pCodCliente, pNumNf, pSerie);
}

void TVendaBO::pPreparaDocumentosAmbiente(TItem &pItem)
{
    int proximo = TDocumentoambienteDao(TConexao::get().getConn()).RetornaProximoCodAmbiente();
    const QString codPedido =
        pItem.Venda && pItem.Venda->Cabecalho() ? pItem.Venda->Cabecalho()->Codpedido : QString();
    for (TDocumentoambiente &d : *pItem.DocumentosAmbiente) {
        d.Id_item = pItem.IdItem();
        d.Coddocumentoambiente = proximo++;
        d.Codorc = codPedido;
    }
}

bool TVendaBO::GravaDocumentosAmbiente(TItem *pItem, TOperacao pOperacao)
{
    if (!pItem || !pItem->DocumentosAmbiente)
        return true;
    return comMotivoDeErro(
        u"Houve um problema ao gravar o documento ambiente."_s,
        [&] {
            pPreparaDocumentosAmbiente(*pItem);
            TDocumentoambienteDao dao(TConexao::get().getConn());
            if (pOperacao == TOperacao::toIncluir)
                return dao.InsereColecao(*pItem->DocumentosAmbiente);
            const bool apagou = dao.Deleta(codEmpresaDaVendaBO(*pItem->Venda),
                                           pItem->Venda->Cabecalho()->Codpedido, pItem->IdItem());
            if (pOperacao == TOperacao::toAlterar && apagou)
                return dao.InsereColecao(*pItem->DocumentosAmbiente);
            return apagou;
        },
        TClasseDoErro::Omite);
}

namespace {

/// The items of the sales being invoiced: each sale of the list that has items, else the one sale.
QList<std::shared_ptr<TItem>> itensFaturadosVendaBO(const TColVendaNF *pColVendas, TVendaNF *pVenda)
{
    QList<std::shared_ptr<TItem>> itens;
    const auto junta = [&itens](const TVenda *pUma) {
        if (!pUma || !pUma->Itens())
            return;
        for (const auto &item : pUma->Itens()->Lista())
            if (item && item->Produto)
                itens.append(item);
    };
    if (pColVendas)
        for (qsizetype i = 0; i < pColVendas->Count(); ++i)
            junta(pColVendas->Retorna(i));
    else
        junta(pVenda);
    return itens;
}

/// The ICMS tax situation without its origin digit: from the second character, up to three.
QString cstSemOrigemVendaBO(const QString &pCST)
{
    return pCST.mid(1, 3);
}

/// Whether the state is one of the codes of the parameter's text, as a whole code (a list
/// "MSPR" or "MS,PR" does not hold "SP").
bool estadoNaListaVendaBO(const QString &pTexto, const QString &pUF)
{
    if (pUF.isEmpty())
        return false;
    static const QRegularExpression separadores(u"[^A-Za-z]+"_s);
    const QStringList codigos = pTexto.toUpper().split(separadores, Qt::SkipEmptyParts);
    return codigos.contains(pUF.toUpper());
}

} // namespace

bool TVendaBO::VerficaCodigoBeneficioProduto(const TColVendaNF *pColVendas, TVendaNF *pVenda)
{
    const QString uf = TSessao::get().Filial().UF.Estado.trimmed();
    const bool ufSemCBenef = estadoNaListaVendaBO(
        TParametrosBO::getInstancia().getParaDiv(u"UF_INFO_SEM_CBENEF"_s).CampoString.trimmed(),
        uf);
    const QString obrigatorio =
        pColVendas ? u" é obrigatório informar o código de benefício fiscal para o CST informado "_s
                   : u" é obrigatório informar o código de benefício fiscal para o CST "_s;
    bool resultado = true;
    for (const auto &item : itensFaturadosVendaBO(pColVendas, pVenda)) {
        const QString cstItem = item->Impostos()->ICMS.CST.trimmed();
        if (cstItem.isEmpty()) {
            // Without its tax situation the item cannot be checked: it is reported, not passed.
            TfrmListaGenerica::insereMensagem(
                item->Produto->Codprod, item->Produto->Descricao,
                u"CST de ICMS não informado: não foi possível verificar o código de benefício."_s,
                u"Informe a situação tributária de ICMS do item para que o código de benefício "
                "fiscal possa ser verificado."_s,
                2);
            resultado = false;
            continue;
        }
        const QString cst = cstSemOrigemVendaBO(cstItem);
        if (ufSemCBenef && cst == u"90"_s)
            continue;
        const auto config = TCodigoBeneficioController::RetornaConfigCodigoBeneficio(uf, cst);
        if (!config || !config->Obrigatorio)
            continue;
        const auto codigo =
            TCodigoBeneficioController::RetornaObjCodigoBeneficio(uf, item->Produto->Codprod, cst);
        if (codigo && !codigo->Codigobeneficio.isEmpty())
            continue;
        const QString detalhe =
            u"De acordo com a Nota Técnica 2019.001, para emissão do documento fiscal para o estado "_s
            + uf + u"\r"_s + obrigatorio + u"("_s + cstItem + u")."_s + u"\r\r"_s
            + u"O conjunto de códigos de benefícios de cada produto poderá ser informado/alterado "_s
            + u"manualmente "_s + u"\r"_s
            + u"no cadastro de produtos -> aba dados tributários -> "_s
            + u"dados principais -> códigos de benefícios."_s;
        TfrmListaGenerica::insereMensagem(
            item->Produto->Codprod, item->Produto->Descricao,
            u"CST: "_s + cstItem + u" não foi informado código de benefício."_s, detalhe, 2);
        resultado = false;
    }
    return resultado;
}

void TVendaBO::ListaProdutosComCodigoBeneficio(const TColVendaNF *pColVendas, TVendaNF *pVenda)
{
    const QString uf = TSessao::get().Filial().UF.Estado.trimmed();
    for (const auto &item : itensFaturadosVendaBO(pColVendas, pVenda)) {
        const QString cstItem = item->Impostos()->ICMS.CST.trimmed();
        if (cstItem.isEmpty())
            continue;
        const auto codigo = TCodigoBeneficioController::RetornaObjCodigoBeneficio(
            uf, item->Produto->Codprod, cstSemOrigemVendaBO(cstItem));
        if (!codigo || codigo->Codigobeneficio.isEmpty())
            continue;
        TfrmListaGenerica::insereMensagem(
            item->Produto->Codprod, item->Produto->Descricao,
            u"CST: "_s + cstItem + u" - "_s + u"Código de benefício: "_s + codigo->Codigobeneficio,
            u"Não há detalhes para exibir."_s, 0);
    }
}

bool TVendaBO::validaOperacaoPerfilImposto(const QString &pCodEmpresa, const QString &pCodProd,
                                           const QString &pCodOper)
{
    if (!TParametrosBO::get().ConfigPerfilImposto().ObrigaPerfilImposto)
        return true;
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"SELECT (SELECT COUNT(1) FROM PERFILIMPOSTO_ITENS I WHERE I.CODPROD = :CODPROD) "
            "AS PERFIL, (SELECT COUNT(1) FROM PERFILIMPOSTO_OPERACAO O WHERE O.CODOPER = "
            ":CODOPER AND EXISTS (SELECT 1 FROM PERFILIMPOSTO_FILIAL F WHERE "
            "F.ID_PERFILIMPOSTO = O.ID_PERFILIMPOSTO AND F.CODEMPRESA = :CODEMPRESA) AND EXISTS "
            "(SELECT 1 FROM PERFILIMPOSTO_ITENS I2 WHERE I2.ID_PERFILIMPOSTO = "
            "O.ID_PERFILIMPOSTO AND I2.CODPROD = :CODPROD)) AS OPERACAO FROM RDB$DATABASE"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODOPER"_s).AsString(pCodOper);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    if (qry.IsEmpty())
        return true;
    return qry.FieldByName(u"PERFIL"_s).AsInteger() == 0
           || qry.FieldByName(u"OPERACAO"_s).AsInteger() > 0;
}

bool TVendaBO::validaEstoque(TVenda &pVenda, const QString &pCodTipoOperacao, bool pAvisa)
{
    try {
        const auto operacao = TCdopercDaoImpl(TConexao::get().getConn()).FRetorna(pCodTipoOperacao);
        if (!operacao) {
            TMessageUtil::Alerta(u"Não foi possível econtrar o \"Tipo de Operação\", verifique se "
                                 "o mesmo está selecionado nas configurações."_s);
            return false;
        }
        if (operacao->Atualest == u"N"_s)
            return true;
        const QString codEmpresa = codEmpresaDaVendaBO(pVenda);
        for (const auto &item : pVenda.Itens()->Lista()) {
            QString mensagem;
            if (TEstoqueBO::getInstancia().validaEstoque(*item, codEmpresa, mensagem))
                continue;
            if (pAvisa) {
                if (!TMessageUtil::Pergunta(mensagem + u"\rDeseja continuar?"_s))
                    return false;
            } else {
                TMessageUtil::Alerta(mensagem + u"\rO pedido não será faturado."_s);
                return false;
            }
        }
        return true;
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(u"Não foi possível realizar as validações de estoque.\rMotivo: "_s
                             + mensagemDe(e));
        return false;
    }
}

bool TVendaBO::atualizaPercentualComissaoEscalonada(const QString &pCodempresa,
                                                    const QString &pTipopedido,
                                                    const QString &pCodpedido)
{
    if (pCodempresa.trimmed().isEmpty() || pTipopedido.trimmed().isEmpty()
        || pCodpedido.trimmed().isEmpty())
        return false;
    const auto cabecalho =
        TPedidocDaoImpl(Conexao()).FRetorna(pCodempresa, pTipopedido, pCodpedido, true);
    if (!cabecalho || cabecalho->Id_davpv.isEmpty() || !cabecalho->Operacao
        || cabecalho->Operacao->Comissao != u"S"_s)
        return true;
    TVendaBO leitura(Conexao(), m_itemBO);
    const auto venda = leitura.FConsultaVenda(cabecalho, {}, tpNenhum, false);
    for (const auto &item : venda->Itens()->Lista()) {
        const auto linha = itemBO().getItem(*item, false);
        linha->Comissaoperc =
            TComissaoEscalonadaController::get().atualizaComissaoComDescontoDocumento(*item);
        itemBO().AtualizaItem(*linha);
    }
    return true;
}

// ---------------------------------------------------------------- reading back

std::shared_ptr<TReservasc> TVendaBO::fRetornaReservaC(const TPedidoc &pedido, TFbConexao &pConexao)
{
    return comMotivoDeErro(
        u"Erro ao buscar cabeçalho de reserva."_s,
        [&] {
            const auto reserva = TReservascDaoImpl(pConexao).FRetorna(
                pedido.Filial ? pedido.Filial->Codempresa : pedido.Codempresa, pedido.Codpedido,
                pedido.Tipopedido, true);
            return reserva ? std::make_shared<TReservasc>(*reserva) : nullptr;
        },
        TClasseDoErro::Omite);
}

std::shared_ptr<TVenda> TVendaBO::FConsultaVenda(std::shared_ptr<TPedidoc> VfCabecalho,
                                                 TProcCallback pAposGravarCabecalho,
                                                 TTipoDePedido pTipoPedido,
                                                 bool pDesconsiderarItensExcluidos)
{
    return comMotivoDeErro(
        u"Houve um erro ao fazer a consulta do DAV."_s,
        [&] {
            if (!VfCabecalho)
                throw EBase(u"Não há cabeçalho para consultar."_s);
            TPedidoc &cabecalho = *VfCabecalho;
            const QString filialSessao = TSessao::get().Filial().Codempresa;
            const auto parametros = TParamdavDao(Conexao()).FRetorna(filialSessao);
            if (cabecalho.Tipodav.trimmed().isEmpty())
                cabecalho.Tipodav = u"F"_s;
            const TTipoDePedido tipo =
                pTipoPedido == tpNenhum
                    ? TTipoDePedidoUtil::getTipo(cabecalho.Tipodav.toUpper(), true)
                    : pTipoPedido;
            auto processador = TFactoryDAV::Get(
                Conexao(), tipo, parametros ? *parametros : TParamdav(), filialSessao);
            auto venda = std::make_shared<TVenda>(tipo, std::move(processador),
                                                  std::move(pAposGravarCabecalho));
            if (cabecalho.OrcAntigo.trimmed().isEmpty())
                venda->Gravada = true;
            venda->Cabecalho(VfCabecalho);
            const double total = cabecalho.Totalpedido;
            if (cabecalho.Itens && !cabecalho.Itens->isEmpty())
                if (auto itens =
                        itemBO().getItensDoPedido(*venda, false, pDesconsiderarItensExcluidos))
                    venda->Itens(std::move(itens));
            cabecalho.Totalpedido = total;
            const QString filial =
                cabecalho.Filial ? cabecalho.Filial->Codempresa : cabecalho.Codempresa;
            venda->ReservaC(fRetornaReservaC(cabecalho, Conexao()));
            if (const auto complemento = TComppedidocDaoImpl(Conexao()).FRetorna(
                    filial, cabecalho.Tipopedido, cabecalho.Codpedido,
                    codClienteDaVendaBO(cabecalho)))
                venda->CabecalhoComplemento(std::make_shared<TComppedidoc>(*complemento));
            auto frete = std::make_shared<TFrete>();
            if (const auto fretes = TPedidocfretesDaoImpl(Conexao()).FRetornaColecao(
                    filial, cabecalho.Tipopedido, cabecalho.Codpedido))
                frete->Fretes = std::make_shared<TColPedidocfretes>(*fretes);
            frete->Valor = cabecalho.Frete;
            frete->Tipo =
                cabecalho.Tipofrete == u"2"_s || cabecalho.Tipofrete == u"5"_s ? tpFob : tpCif;
            venda->Frete(frete);
            const bool doPDV = parametros && parametros->VisualizaPDVOrcamentoPreVenda == 1
                               && cabecalho.Id_davpv.trimmed().isEmpty()
                               && cabecalho.Tipopedido == u"55"_s
                               && cabecalho.OrcAntigo.trimmed().isEmpty();
            if (doPDV)
                // The closing record of a point-of-sale document is not read here yet: its
                // payments stay empty.
                venda->Pagamentos(std::make_shared<TColPagamentos>(&Conexao()));
            else if (tipo != tpPedido)
                venda->Pagamentos(FConsultaPagamentos(Conexao(), filial, cabecalho.Id_davpv,
                                                      cabecalho.Datapedido, cabecalho.Dataentrega,
                                                      cabecalho.Datafatura));
            if (parametros)
                venda->Parametros(std::make_shared<TParamdav>(*parametros));
            venda->Alterado = false;
            if (const auto kits = TDocumentokitDao(Conexao()).FRetornaColecao(
                    TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO "
                              "AND CODDOCTO = :CODDOCTO"_s)
                        .Valor(u"CODEMPRESA"_s, filial)
                        .Valor(u"TIPODOCTO"_s, cabecalho.Tipopedido)
                        .Valor(u"CODDOCTO"_s, cabecalho.Codpedido)))
                venda->DocumentosKit(std::make_shared<TColDocumentokit>(*kits));
            return venda;
        },
        TClasseDoErro::Omite);
}

std::shared_ptr<TColPagamentos>
TVendaBO::FConsultaPagamentos(TFbConexao &VfConexao, const QString &pCodEmpresa,
                              const QString &VfCoddav, const QDateTime &pDataEmissao,
                              const QDateTime &pDataEntrega, const QDateTime &pDataFaturamento)
{
    try {
        auto pag = std::make_shared<TColPagamentos>(&VfConexao);
        const TCondicao doDav = TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
                                    .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                                    .Valor(u"ID_DAVPV"_s, VfCoddav);
        if (const auto d = TDavpv_dinheiroDaoImpl(VfConexao).FRetorna(pCodEmpresa, VfCoddav))
            pag->Dinheiro = d->Valor;
        if (const auto r = TDavpv_receberDaoImpl(VfConexao).FRetorna(pCodEmpresa, VfCoddav)) {
            TReceber &receber = pag->Receber;
            receber.ValorSemJuros = r->Valor;
            if (const auto prazo = TCondpagDaoImpl(VfConexao).FRetorna(r->Codprazo))
                receber.Prazo = *prazo;
            receber.DtEmissao = pDataEmissao;
            receber.DtEmissaoReal = pDataEmissao;
            receber.DataEntrega = pDataEntrega;
            receber.DataFaturamento = pDataFaturamento.isValid()
                                          ? pDataFaturamento
                                          : QDateTime(TSessao::get().DataMov(), QTime());
            receber.pGeraParcelasAutomaticas();
            receber.InformouManualmente = false;
            receber.TipoDocto = r->TipoDoc;
            receber.ValorEncargoPrazo = r->EncargoPrazo;
            receber.ValorEncargoAnterior = 0;
            receber.AtualizouEncargo = false;
        }
        if (const auto cab =
                TDavpv_recebermanualcabDaoImpl(VfConexao).FRetorna(pCodEmpresa, VfCoddav)) {
            TReceber &receber = pag->Receber;
            receber.ValorSemJuros = cab->Valorreceber;
            receber.TipoDocto = cab->TipoDoc;
            if (cab->Parcelas)
                for (const auto &p : *cab->Parcelas) {
                    TParcela parcela;
                    parcela.NumeroParcela = p.Numeroparcela;
                    parcela.DtVencimento = p.Vencimento;
                    parcela.ValorSemJuros = p.Valor;
                    receber.Parcelas.append(parcela);
                }
            receber.InformouManualmente = true;
        }
        if (const auto t = TDavpv_ticketDaoImpl(VfConexao).FRetorna(pCodEmpresa, VfCoddav)) {
            pag->Ticket.Quantidade = t->Quantidade;
            pag->Ticket.ValorUnitario = t->Valorunitario;
            pag->Ticket.DescontoValor = t->Descontovalor;
            pag->Ticket.DescontoPercentual = t->Descontoperc;
        }
        if (const auto d = TDavpv_depositoDaoImpl(VfConexao).FRetorna(pCodEmpresa, VfCoddav))
            pag->Deposito = *d;
        if (const auto f = TDavpv_financiamentoDaoImpl(VfConexao).FRetorna(pCodEmpresa, VfCoddav))
            pag->Financiamento = *f;
        if (const auto linhas = TDavpv_convenioDaoImpl(VfConexao).FRetornaColecao(doDav))
            for (const TDavpv_convenio &l : *linhas) {
                TPagamentoEmConvenio c;
                c.Valor = l.Valor;
                c.Convenio = l.Convenio;
                c.Matricula = l.Matricula;
                c.Protocolo = l.Protocolo;
                c.Conveniado = l.Conveniado;
                c.DocAutorizacao = l.DocAutorizacao;
                c.DoctoAutorizacao = l.DocAutorizacao;
                c.TDavpv_convenio::CodAutorizacao = l.CodAutorizacao;
                c.TPagamentoEmConvenio::CodAutorizacao = l.CodAutorizacao;
                pag->CartoesPOS.Adiciona(c);
            }
        if (const auto linhas = TDavpv_cartaoDaoImpl(VfConexao).FRetornaColecao(doDav))
            for (const TDavpv_cartao &l : *linhas) {
                TPagamentoEmCartaoTef c;
                c.CodEmpresa = l.CodEmpresa;
                c.Administradora = l.Administradora;
                c.Vlrcartao = l.Vlrcartao;
                c.Vlracrescimo = l.Vlracrescimo;
                pag->CartoesTEF.Adiciona(c);
            }
        if (const auto linhas = TDavpv_chequeDaoImpl(VfConexao).FRetornaColecao(doDav))
            for (const TDavpv_cheque &l : *linhas) {
                TCheque c;
                c.CodBanco = l.codigoBanco();
                c.Agencia = l.codigoAgencia();
                c.Conta = l.Conta;
                c.NumeroCheque = l.Numcheque;
                c.setDtEmissao(dataCurtaVendaBO(l.Dt_emissao));
                c.setDtEntrada(dataCurtaVendaBO(l.Dt_entrada));
                c.Valor = l.Vlrcheque;
                c.Historico = l.Historico;
                c.Sacado = l.codigoCliente();
                c.NomeSacado = l.Sacado;
                c.Lancado = l.Lancado;
                c.CodigoAdmCartao = l.Codadmcartao;
                c.DigConta = l.Digconta;
                c.DigAgen = l.Digagen;
                c.NomeBanco = l.Nomebanco;
                c.DigCheque = l.Digcheque;
                c.PessoaFJ = l.PessoaFJ;
                c.setCNPJCPF(l.CNPJCPF);
                c.Telefone = l.Telefone;
                pag->Cheques.Adiciona(c);
            }
        if (const auto linhas = TDavpv_creditoDaoImpl(VfConexao).FRetornaColecao(doDav))
            for (const TDavpv_credito &l : *linhas)
                pag->Creditos.PAdiciona(l);
        if (const auto e = TDav_encerramentoDaoImpl(VfConexao).FRetorna(VfCoddav, pCodEmpresa))
            pag->Dav_encerramento = *e;
        if (const auto digitais = TPagamentoDigitalDAO(VfConexao).RetornaLista(
                TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV AND NOT "
                          "(COALESCE(PIXOFFLINE, 0) = 1 AND COALESCE(STATUS, 0) = 4)"_s)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                    .Valor(u"ID_DAVPV"_s, VfCoddav)))
            pag->CartDigitais = *digitais;
        return pag;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Houve um erro ao consultar as formas de pagamento desse "
                             "DAV/Pré-venda.\r"_s
                                 + mensagemDe(e) + u"\r"_s + funcoes::NomeClasseErro(e),
                             e);
    }
}
