#include "sales/UVendaNF.h"

#include "invoicing/model/UComplnf.h"
#include "invoicing/model/UComplnfe.h"
#include "invoicing/model/UInfoImportacaoNFE.h"
#include "invoicing/model/UTranspnf.h"
#include "platform/EBase.h"
#include "sales/model/UPedidoc.h"
#include "tax/documents/UVendaNF.h"
#include "tax/engine/UImposto.h"

using namespace Qt::StringLiterals;

TVendaNF::TVendaNF()
    : TVenda()
{}

TVendaNF::TVendaNF(TTipoDePedido pTipoDav, std::shared_ptr<ITipoVenda> pTipoVenda)
    : TVenda(pTipoDav, std::move(pTipoVenda), TProcCallback())
{
    TipoSaldoCredor = -1;
    QtdViasNFLote = 1;
}

TVendaNF::TVendaNF(TVenda &pVenda)
{
    Itens(pVenda.Itens());
    Frete(pVenda.Frete());
    Tipo(pVenda.Tipo());
    TipoVenda(pVenda.TipoVenda());
    Parametros(pVenda.Parametros());
    Pagamentos(pVenda.Pagamentos());
    TipoDAV(pVenda.TipoDAV());
    ReservaC(pVenda.ReservaC());
    Cabecalho(pVenda.Cabecalho());
    CabecalhoComplemento(pVenda.CabecalhoComplemento());
    DocumentosKit(pVenda.DocumentosKit());
    MunicipioNFSe(pVenda.MunicipioNFSe());
    Gravada = pVenda.Gravada;
    Alterado = pVenda.Alterado;
    Observacao = pVenda.Observacao;
    TipoSaldoCredor = -1;
    if (const std::shared_ptr<TColItens> &itens = Itens()) {
        // The list too: it must not point at a sale that may go before this one.
        itens->Venda(this);
        for (const std::shared_ptr<TItem> &item : itens->Lista())
            if (item)
                item->Venda = this;
    }
}

namespace {

template<typename T>
const std::shared_ptr<T> &registroVendaNF(std::shared_ptr<T> &pRegistro)
{
    if (!pRegistro)
        pRegistro = std::make_shared<T>();
    return pRegistro;
}

} // namespace

const std::shared_ptr<TTranspnf> &TVendaNF::Transporte()
{
    return registroVendaNF(m_transporte);
}
const std::shared_ptr<TComplnf> &TVendaNF::ComplementoNF()
{
    return registroVendaNF(m_complementoNF);
}
const std::shared_ptr<TComplnfe> &TVendaNF::ComplementoNFe()
{
    return registroVendaNF(m_complementoNFe);
}
const std::shared_ptr<TInfoImportacaoNFE> &TVendaNF::InfoImportacao()
{
    return registroVendaNF(m_infoImportacao);
}
const std::shared_ptr<TInfoExportacaoNFE> &TVendaNF::InfoExportacao()
{
    return registroVendaNF(m_infoExportacao);
}

TVendaTributada &TVendaNF::Tributada()
{
    if (!m_tributada)
        m_tributada = std::make_unique<TVendaTributada>(*this);
    m_tributada->TipoNF = TipoNF;
    m_tributada->VlrDeducaoBaseIss = VlrDeducaoBaseIss;
    m_tributada->ValorAFRMM = InfoImportacao()->ValorAFRMM;
    return *m_tributada;
}

bool TVendaNF::temItens() const
{
    return Itens() && Itens()->QtdDeItens() > 0;
}

double TVendaNF::guardada(double &pGuardado, double (*pTotal)(const IVendaTributada &))
{
    if (temItens())
        pGuardado = pTotal(Tributada());
    return pGuardado;
}

double TVendaNF::TotalICMS()
{
    return guardada(m_totalICMS, UVendaNF::TotalICMS);
}
double TVendaNF::TotalBaseICMS()
{
    return guardada(m_totalBaseICMS, UVendaNF::TotalBaseICMS);
}
double TVendaNF::TotalICMSST()
{
    return guardada(m_totalICMSST, UVendaNF::TotalICMSST);
}
double TVendaNF::TotalBaseICMSST()
{
    return guardada(m_totalBaseICMSST, UVendaNF::TotalBaseICMSST);
}
double TVendaNF::TotalIPI()
{
    return guardada(m_totalIPI, UVendaNF::TotalIPI);
}
double TVendaNF::TotalBaseIPI()
{
    return guardada(m_totalBaseIPI, UVendaNF::TotalBaseIPI);
}
double TVendaNF::TotalIPIDevolucao()
{
    return guardada(m_totalIPIDevolucao, UVendaNF::TotalIPIDevolucao);
}
double TVendaNF::TotalICMSUFDest()
{
    return guardada(m_totalICMSUFDest, UVendaNF::TotalICMSUFDest);
}
double TVendaNF::TotalICMSUFRemet()
{
    return guardada(m_totalICMSUFRemet, UVendaNF::TotalICMSUFRemet);
}
double TVendaNF::TotalFCPUFDest()
{
    return guardada(m_totalFCPUFDest, UVendaNF::TotalFCPUFDest);
}
double TVendaNF::Totalfcp()
{
    return guardada(m_totalfcp, UVendaNF::Totalfcp);
}
double TVendaNF::Totalfcpst()
{
    return guardada(m_totalfcpst, UVendaNF::Totalfcpst);
}

double TVendaNF::TotalfcpDevol()
{
    if (!temItens())
        return m_totalfcp;
    const std::shared_ptr<TPedidoc> &cabecalho = Cabecalho();
    if (cabecalho && cabecalho->Filial && cabecalho->Filial->Regimetributario != u"S"_s
        && !(cabecalho->Operacao && cabecalho->Operacao->Devcmp == u"S"_s))
        return 0.0;
    m_totalfcp = UVendaNF::soma(Tributada(), u"Ocorreu um erro ao calcular o total do FCP ICMS:"_s,
                                UVendaNF::TItensSomados::Todos, [](IItemTributado &i) {
                                    return i.ImpostosItem().ICMS.FCP.ValorDevol;
                                });
    return m_totalfcp;
}

double TVendaNF::TotalICMSDesonerado()
{
    if (!temItens())
        return 0.0;
    double total = 0.0;
    for (const std::shared_ptr<TItem> &item : Itens()->Lista())
        if (item)
            total += item->Impostos()->ICMS.ValorICMSDesonerado;
    m_totalICMSDesonerado = total;
    return total;
}

double TVendaNF::TotalReducaoICMS()
{
    return UVendaNF::TotalReducaoICMS(Tributada());
}
double TVendaNF::TotalICMSReducao()
{
    return UVendaNF::TotalICMSReducao(Tributada());
}
double TVendaNF::TotalBaseICMSReducao()
{
    return UVendaNF::TotalBaseICMSReducao(Tributada());
}
double TVendaNF::TotalCreditoICMS()
{
    return UVendaNF::TotalCreditoICMS(Tributada());
}
double TVendaNF::TotalBCMonoRet()
{
    return UVendaNF::TotalBCMonoRet(Tributada());
}
double TVendaNF::TotalICMSMonoRet()
{
    return UVendaNF::TotalICMSMonoRet(Tributada());
}
double TVendaNF::TotalFreteAutonomo()
{
    return UVendaNF::TotalFreteAutonomo(Tributada());
}
double TVendaNF::TotalBaseFreteAutonomo()
{
    return UVendaNF::TotalBaseFreteAutonomo(Tributada());
}
double TVendaNF::TotalPis()
{
    return UVendaNF::TotalPis(Tributada());
}
double TVendaNF::TotalBasePis()
{
    return UVendaNF::TotalBasePis(Tributada());
}
double TVendaNF::TotalCofins()
{
    return UVendaNF::TotalCofins(Tributada());
}
double TVendaNF::TotalBaseCofins()
{
    return UVendaNF::TotalBaseCofins(Tributada());
}
double TVendaNF::TotalIRRF()
{
    return UVendaNF::TotalIRRF(Tributada());
}
double TVendaNF::TotalBaseIRRF()
{
    return UVendaNF::TotalBaseIRRF(Tributada());
}
double TVendaNF::TotalCSLL()
{
    return UVendaNF::TotalCSLL(Tributada());
}
double TVendaNF::TotalBaseCSLL()
{
    return UVendaNF::TotalBaseCSLL(Tributada());
}
double TVendaNF::TotalINSS()
{
    return UVendaNF::TotalINSS(Tributada());
}
double TVendaNF::TotalBaseINSS()
{
    return UVendaNF::TotalBaseINSS(Tributada());
}
double TVendaNF::TotalISS()
{
    return UVendaNF::TotalISS(Tributada());
}
double TVendaNF::TotalBaseISS()
{
    return UVendaNF::TotalBaseISS(Tributada());
}
double TVendaNF::TotalRetPisCofins()
{
    return UVendaNF::TotalRetPisCofins(Tributada());
}
double TVendaNF::TotalPisRetido()
{
    return UVendaNF::TotalPisRetido(Tributada());
}
double TVendaNF::TotalCofinsRetido()
{
    return UVendaNF::TotalCofinsRetido(Tributada());
}
double TVendaNF::TotalBasePisCofinsRetido()
{
    return UVendaNF::TotalBasePisCofinsRetido(Tributada());
}
double TVendaNF::TotalII()
{
    return UVendaNF::TotalII(Tributada());
}
double TVendaNF::TotalAFRMM()
{
    return UVendaNF::TotalAFRMM(Tributada());
}
double TVendaNF::TotalSiscomex()
{
    return UVendaNF::TotalSiscomex(Tributada());
}
double TVendaNF::TotalDespAdu()
{
    return UVendaNF::TotalDespAdu(Tributada());
}
double TVendaNF::TotalItemProduto()
{
    return UVendaNF::TotalItemProduto(Tributada());
}
double TVendaNF::TotalItemServico()
{
    return UVendaNF::TotalItemServico(Tributada());
}
double TVendaNF::TotalOutrasDespesasItem()
{
    return UVendaNF::TotalOutrasDespesasItem(Tributada());
}
double TVendaNF::TotalCreditoISS()
{
    return UVendaNF::TotalCreditoISS(Tributada());
}
double TVendaNF::TotalTribAproxFed()
{
    return UVendaNF::TotalTribAproxFed(Tributada());
}
double TVendaNF::TotalTribAproxEst()
{
    return UVendaNF::TotalTribAproxEst(Tributada());
}
double TVendaNF::TotalTribAproxMun()
{
    return UVendaNF::TotalTribAproxMun(Tributada());
}
double TVendaNF::TotalTribAproxGeral()
{
    return UVendaNF::TotalTribAproxGeral(Tributada());
}
double TVendaNF::TotalRetencoes()
{
    return UVendaNF::TotalRetencoes(Tributada(), DetalheRetencoes);
}
QString TVendaNF::AliquotasISS()
{
    return UVendaNF::AliquotasISS(Tributada());
}
double TVendaNF::AliquotaCreditoISS()
{
    return UVendaNF::AliquotaCreditoISS(Tributada());
}
QString TVendaNF::MsgTributAproximados()
{
    return UVendaNF::MsgTributAproximados(Tributada());
}

double TVendaNF::TotalNota() const
{
    return TipoNF == TTipoNF::nfeServico ? TotalNFSe : TotalNFe;
}

TVendaNF *TColVendaNF::Retorna(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= m_lista.size())
        throw EBase(u"Nota fiscal %1 fora da lista."_s.arg(pIndex));
    return m_lista.at(pIndex);
}

double TColVendaNF::TotalGeral(TTipoNF pTipoNF) const
{
    double total = 0.0;
    for (const TVendaNF *nota : m_lista) {
        if (pTipoNF == TTipoNF::nfeServico) {
            if (nota->TipoNF == TTipoNF::nfeServico)
                total += nota->TotalNFSe;
        } else if (pTipoNF == TTipoNF::nfeProduto) {
            if (nota->TipoNF != TTipoNF::nfeServico)
                total += nota->TotalNFe;
        } else {
            total += nota->TotalNota();
        }
    }
    return total;
}
