#include "tax/documents/UDigitacaoEmissaoNfBO.h"

#include "invoicing/model/UInfoImportacaoNFE.h"

namespace {

/// Steps shared by both kinds: the header values whose switches are on reach the PIS/COFINS
/// incidences; pParteDesconto gives each item's share of the header discount value.
template <class TParametros, class F>
void incidenciasPisCofinsDigitacao(TDocumento &pDocumento, const TParametros &pParametros,
                                   F pParteDesconto)
{
    TDocumento &d = pDocumento;
    d.IncidenciaFreteBasePisCofins = 0;
    d.IncidenciaSeguroBasePisCofins = 0;
    d.IncidenciaOutrasDespesasBasePisCofins = 0;
    d.IncidenciaImpostoImportacaoBasePisCofins = 0;
    d.IncidenciaValorIpiBasePisCofins = 0;
    d.IncidenciaIcmsStBasePisCofins = 0;
    for (int i = 0; i < d.Count(); ++i)
        d.Item(i)->IncidenciaDescontoItemBasePisCofins = 0;
    if (pParametros.PisCofinsIncideFrete)
        d.IncidenciaFreteBasePisCofins = d.ValorFrete();
    if (pParametros.PisCofinsIncideEncargos)
        d.IncidenciaEncargos = d.Encargos(); // never reset: it takes no part in the base
    if (pParametros.PisCofinsIncideSeguro)
        d.IncidenciaSeguroBasePisCofins = d.ValorSeguro();
    if (pParametros.PisCofinsIncideOutrasDespesas)
        d.IncidenciaOutrasDespesasBasePisCofins = d.OutrasDespesas();
    if (pParametros.PisCofinsIncideImpostoImportacao && d.ColImpostoImportacao())
        d.IncidenciaImpostoImportacaoBasePisCofins = d.ColImpostoImportacao()->TotalImposto();
    if (pParametros.PisCofinsIncideDescontos)
        for (int i = 0; i < d.Count(); ++i) {
            TItemDocumento &item = *d.Item(i);
            const double comDesconto = item.ValorProdutoComDesconto();
            item.IncidenciaDescontoItemBasePisCofins =
                item.ValorProduto()
                - (comDesconto - d.DescontoPercentual() * comDesconto / 100
                   - d.DescontoValor() * pParteDesconto(item));
        }
    if (pParametros.PisCofinsIncideIpi)
        d.IncidenciaValorIpiBasePisCofins = d.ColIpi().ValorIpi();
    if (pParametros.PisCofinsIncideIcmsST)
        d.IncidenciaIcmsStBasePisCofins = d.ColIcmsSt().ValorIcmsST();
}

void incidenciasIpiDigitacao(TDocumento &pDocumento)
{
    pDocumento.IncidenciaFreteBaseIpi = 0;
    pDocumento.IncidenciaOutrasBaseIpi = 0;
    pDocumento.IncidenciaImpostoImportacaoBaseIpi = 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Invoice typing

void TDigitacaoEmissaoNfBO::CalculaIncidenciasPisCofins()
{
    if (Parametros.BasePisCofinsIgualDI) {
        AplicaBasePisCofinsDI();
        return;
    }
    incidenciasPisCofinsDigitacao(*this, Parametros, [](const TItemDocumento &pItem) {
        return pItem.PercentualRateioItemGeral();
    });
}

void TDigitacaoEmissaoNfBO::CalculaIncidenciasIpi()
{
    incidenciasIpiDigitacao(*this);
}

void TDigitacaoEmissaoNfBO::AplicaBasePisCofinsDI()
{
    const TInfoImportacaoNFE *importacao = ColImpostoImportacao();
    if (!importacao)
        return;
    for (int i = 0; i <= ColPisCofins().PContador(); ++i) {
        const TPisCofins &entrada = *ColPisCofins().Item(i);
        TItemDocumento *item = Item(TIdentificacaoProduto{entrada.CodProd, entrada.CodGrade});
        const std::shared_ptr<TProdutoAdicao> adicao = importacao->ProdutoAdicao(entrada.CodProd);
        if (item && adicao)
            item->BasePisCofins = adicao->VlrBasePisCoFins;
    }
}

// ---------------------------------------------------------------------------------------------
// Multi-order invoicing

TItemDocumento *TVariosPedidosBO::Item(const QString &VfNumNf, const QString &VfSerie,
                                       const TIdentificacaoProduto &VfIdProduto) const
{
    if (NumNF != VfNumNf || Serie != VfSerie)
        return nullptr;
    return Item(VfIdProduto);
}

double TVariosPedidosBO::PrecoVendaMedio() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Item(i)->ValorProduto();
    return total;
}

double TVariosPedidosBO::QuantidadeVendida() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += Item(i)->Quantidade;
    return total;
}

void TVariosPedidosBO::CalculaIncidenciasPisCofins()
{
    // The discount is shared over every invoice of the run; with nothing in the run the share
    // last worked out stands.
    const double totalRun = m_colecao->TotalGeral();
    double parte = 0;
    incidenciasPisCofinsDigitacao(*this, Parametros, [&](const TItemDocumento &pItem) {
        if (totalRun > 0)
            parte = pItem.ValorProduto() / totalRun;
        return parte;
    });
}

void TVariosPedidosBO::CalculaIncidenciasIpi()
{
    incidenciasIpiDigitacao(*this);
}

TVariosPedidosBO &TColecaoDocumentoVariosPedidos::Adiciona(std::unique_ptr<TVariosPedidosBO> Item)
{
    m_documentos.push_back(std::move(Item));
    return *m_documentos.back();
}

TVariosPedidosBO *TColecaoDocumentoVariosPedidos::Item(const TIdentificacaoNF &IDDocumento) const
{
    for (const auto &documento : m_documentos)
        if (documento->NumNF == IDDocumento.NumNF
            && documento->Serie.trimmed() == IDDocumento.Serie.trimmed())
            return documento.get();
    return nullptr;
}

TVariosPedidosBO &TColecaoDocumentoVariosPedidos::RetornaOuCria(const TIdentificacaoNF &IDDocumento)
{
    if (TVariosPedidosBO *documento = Item(IDDocumento))
        return *documento;
    auto novo = std::make_unique<TVariosPedidosBO>(*this);
    novo->NumNF = IDDocumento.NumNF;
    novo->Serie = IDDocumento.Serie;
    return Adiciona(std::move(novo));
}

TItemDocumento *TColecaoDocumentoVariosPedidos::Item(const TIdentificacaoProduto &VfIdProduto) const
{
    for (const auto &documento : m_documentos)
        if (TItemDocumento *item = documento->Item(VfIdProduto))
            return item;
    return nullptr;
}

TItemDocumento *
TColecaoDocumentoVariosPedidos::RetornaItemDocumento(const QString &VfNumNf, const QString &VfSerie,
                                                     const TIdentificacaoProduto &VfIdProduto) const
{
    for (const auto &documento : m_documentos)
        if (TItemDocumento *item = documento->Item(VfNumNf, VfSerie, VfIdProduto))
            return item;
    return nullptr;
}

std::unique_ptr<TItemDocumento> TColecaoDocumentoVariosPedidos::RetornaCopiaItemDocumento(
    TDocumento &VfObjDocumento, const TIdentificacaoProduto &VfIdProduto) const
{
    const TItemDocumento *item = Item(VfIdProduto);
    if (!item)
        return nullptr;
    return TItemDocumento::CopiaItemDocumento(VfObjDocumento, *item);
}

void TColecaoDocumentoVariosPedidos::DeletaItemDocumento(const TIdentificacaoProduto &VfIdProduto)
{
    for (const auto &documento : m_documentos)
        documento->Delete(VfIdProduto);
}

double TColecaoDocumentoVariosPedidos::TotalGeral() const
{
    double total = 0;
    for (const auto &documento : m_documentos)
        total += documento->ValorTotalGeral();
    return total;
}
