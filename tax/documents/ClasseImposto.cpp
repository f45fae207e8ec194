#include "tax/documents/ClasseImposto.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/Util.FormatoNumero.h"
#include "invoicing/model/UInfoImportacaoNFE.h"
#include "platform/EBase.h"
#include "tax/config/UCargatribDao.h"

using namespace Qt::StringLiterals;
namespace TFuncoes = UClassFuncoes::TFuncoes;

namespace {

double arredondaClasseImposto(double pValor)
{
    return TFuncoes::FRoundCientifico(2, pValor);
}

/// pNumerador / pDenominador when the denominator is above 0, else 0.
double fracaoClasseImposto(double pNumerador, double pDenominador)
{
    return pDenominador > 0 ? pNumerador / pDenominador : 0.0;
}

/// An integer code of the burden table; anything else raises as the conversion does.
int codigoCargaClasseImposto(const QString &pCodigo)
{
    bool ok = false;
    const int codigo = pCodigo.trimmed().toInt(&ok);
    if (!ok)
        throw EBase(u"'%1' não é um valor inteiro válido."_s.arg(pCodigo));
    return codigo;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Type conversions

TTipoDocumento TConverterTipos::TipoDocumento(const QString &pCFOP)
{
    const QString cfop = pCFOP.trimmed();
    if (cfop.isEmpty())
        return tNulo;
    const QChar c = cfop.at(0);
    if (c == u'1' || c == u'2' || c == u'3')
        return tEntrada;
    if (c == u'5' || c == u'6' || c == u'7' || c == u'9')
        return tSaida;
    return tNulo;
}

TTipoItem TConverterTipos::TipoProduto(const QString &pTipoProd)
{
    const QString tipo = pTipoProd.toUpper();
    if (tipo == u"S"_s)
        return tServico;
    if (tipo == u"T"_s)
        return tTerceiros;
    if (tipo == u"P"_s)
        return tPropria;
    if (tipo == u"I"_s)
        return tImportado;
    return tNaoDefinido;
}

// ---------------------------------------------------------------------------------------------
// Per-tax entries

void TIpi::SetValorIpi(double pValor)
{
    m_valorIpi = pValor;
    Item->Documento().RecalculaIncidencias();
}

void TIpi::SetBaseIpi(double pValor)
{
    m_baseIpi = pValor;
    Item->Documento().RecalculaIncidencias();
}

void TIpi::SetAliqIpi(double pValor)
{
    m_aliqIpi = pValor;
    Item->Documento().RecalculaIncidencias();
}

double TIpi::IncidenciaBaseIpi() const
{
    const TDocumento &d = Item->Documento();
    return Item->PercentualRateioItemGeral()
           * (d.IncidenciaFreteBaseIpi + d.IncidenciaOutrasBaseIpi
              + d.IncidenciaImpostoImportacaoBaseIpi + d.IncidenciaIcmsStBaseIpi);
}

void TIcmsST::SetValorIcmsST(double pValor)
{
    m_valorIcmsST = pValor;
    Item->Documento().RecalculaIncidencias();
}

void TIcmsST::SetBaseIcmsST(double pValor)
{
    m_baseIcmsST = pValor;
    Item->Documento().RecalculaIncidencias();
}

double TColIpi::ValorIpi() const
{
    double total = 0;
    for (const auto &entrada : m_entradas)
        total += entrada->ValorIpi();
    return total;
}

double TColIcmsST::ValorIcmsST() const
{
    double total = 0;
    for (const auto &entrada : m_entradas)
        total += entrada->ValorIcmsST();
    return total;
}

double TColIcmsST::BaseIcmsST() const
{
    double total = 0;
    for (const auto &entrada : m_entradas)
        total += entrada->BaseIcmsST();
    return total;
}

// ---------------------------------------------------------------------------------------------
// Items

TItemDocumento::TItemDocumento(TDocumento &Aowner)
    : m_documento(&Aowner)
{}

std::unique_ptr<TItemDocumento>
TItemDocumento::CopiaItemDocumento(const TItemDocumento &pItemDocumento)
{
    return CopiaItemDocumento(pItemDocumento.Documento(), pItemDocumento);
}

std::unique_ptr<TItemDocumento>
TItemDocumento::CopiaItemDocumento(TDocumento &Aowner, const TItemDocumento &pItemDocumento)
{
    // The copy is in no list yet: its values are set without reaching any entry.
    const TItemDocumento &o = pItemDocumento;
    auto c = std::make_unique<TItemDocumento>(Aowner);
    c->CodProd = o.CodProd;
    c->TipoProd = o.TipoProd;
    c->CodGrade = o.CodGrade;
    c->Quantidade = o.Quantidade;
    c->CodTribut = o.CodTribut;
    c->PrecoUnit = o.PrecoUnit;
    c->CodCsosn = o.CodCsosn;
    c->m_cfop = o.m_cfop;
    c->DescontoValor = o.DescontoValor;
    c->RetemPisCofins = o.RetemPisCofins;
    c->m_aliqIpi = o.m_aliqIpi;
    c->m_valorIpi = o.m_valorIpi;
    c->m_baseIpi = o.m_baseIpi;
    c->CstPis = o.CstPis;
    c->CstCofins = o.CstCofins;
    c->Pis_ST = o.Pis_ST;
    c->AliqPis = o.AliqPis;
    c->AliqCofins = o.AliqCofins;
    c->Cofins_ST = o.Cofins_ST;
    c->AliqIcm = o.AliqIcm;
    c->IncidenciaDescontoItemBasePisCofins = o.IncidenciaDescontoItemBasePisCofins;
    c->AliqISS = o.AliqISS;
    c->m_valorIcmsST = o.m_valorIcmsST;
    c->m_baseIcmsST = o.m_baseIcmsST;
    c->NCM = o.NCM;
    c->objCargaTributaria = o.objCargaTributaria;
    return c;
}

void TItemDocumento::SetAliqIpi(double pValor)
{
    m_aliqIpi = pValor;
    if (TIpi *ipi = m_documento->ColIpi().Item(IDProduto()))
        ipi->SetAliqIpi(pValor);
}

void TItemDocumento::SetValorIpi(double pValor)
{
    m_valorIpi = pValor;
    if (TIpi *ipi = m_documento->ColIpi().Item(IDProduto()))
        ipi->SetValorIpi(pValor);
}

void TItemDocumento::SetBaseIpi(double pValor)
{
    m_baseIpi = pValor;
    if (TIpi *ipi = m_documento->ColIpi().Item(IDProduto()))
        ipi->SetBaseIpi(pValor);
}

void TItemDocumento::SetValorIcmsST(double pValor)
{
    m_valorIcmsST = pValor;
    if (TIcmsST *st = m_documento->ColIcmsSt().Item(IDProduto()))
        st->SetValorIcmsST(pValor);
}

void TItemDocumento::SetBaseIcmsST(double pValor)
{
    m_baseIcmsST = pValor;
    if (TIcmsST *st = m_documento->ColIcmsSt().Item(IDProduto()))
        st->SetBaseIcmsST(pValor);
}

TTipoDocumento TItemDocumento::TipoDocumento() const
{
    return m_documento->TipoDocumento();
}

TTipoItem TItemDocumento::RetornaTipoProduto() const
{
    const QChar c = TipoProd.isEmpty() ? QChar() : TipoProd.at(0);
    if (c == u'T')
        return tTerceiros;
    if (c == u'P')
        return tPropria;
    if (c == u'I')
        return tImportado;
    if (c == u'S')
        return tServico;
    return tNaoDefinido;
}

double TItemDocumento::ValorComDescontoCabecalho(TTipoItem TipoItem) const
{
    const TDocumento &d = *m_documento;
    double t = TipoItem == tServico ? d.ValorTotalServicosComDesconto()
               : TipoItem == tNaoDefinido
                   ? d.ValorTotalProdutosComDesconto() + d.ValorTotalServicosComDesconto()
                   : d.ValorTotalProdutosComDesconto();
    double l = (1 - d.DescontoPercentual() / 100) * t - d.DescontoValor();
    if (t == 0) {
        t = 1;
        l = 1;
    }
    return ValorProdutoComDesconto() * l / t;
}

double TItemDocumento::FreteRateado() const
{
    return PercentualRateioItemGeralSomenteIcms() * m_documento->ValorFrete();
}

double TItemDocumento::ValorOutrasDespesasRateado() const
{
    return PercentualRateioItemGeralSomenteIcms() * m_documento->OutrasDespesas();
}

double TItemDocumento::DescontoGeralItem() const
{
    return PercentualRateioItemGeral() * m_documento->DescontoGeral();
}

double TItemDocumento::PercentualRateioItemGeral() const
{
    const double total = m_documento->ValorTotalGeral();
    return total == 0 ? 0.0 : ValorProduto() / total; // a negative total still divides
}

double TItemDocumento::PercentualRateioItemGeralComDescontoUnitario() const
{
    const double total = m_documento->ValorTotalGeralComDesconto();
    return total == 0 ? 0.0 : ValorProdutoComDesconto() / total;
}

double TItemDocumento::PercentualRateioItemGeralSomenteIcms() const
{
    double total = 0;
    for (int i = 0; i < m_documento->Count(); ++i)
        if (m_documento->Item(i)->AliqIcm > 0)
            total += m_documento->Item(i)->ValorProduto();
    return fracaoClasseImposto(ValorProduto(), total);
}

double TItemDocumento::PercentualRateioItemSomenteProduto() const
{
    return fracaoClasseImposto(ValorProduto(), m_documento->ValorTotalProdutos());
}

double TItemDocumento::PercentualRateioItemSomenteProdutoComDescontoUnitario() const
{
    return fracaoClasseImposto(ValorProdutoComDesconto(),
                               m_documento->ValorTotalProdutosComDesconto());
}

double TItemDocumento::PercentualRateioItemSomenteProdutoComIcms() const
{
    if (Servico() || AliqIcm <= 0)
        return 0.0;
    return PercentualRateioItemGeralSomenteIcms();
}

double TItemDocumento::PercentualRateioItemSomenteProdutoComIPI() const
{
    if (Servico() || m_valorIpi <= 0)
        return 0.0;
    double total = 0;
    for (int i = 0; i < m_documento->Count(); ++i)
        if (m_documento->Item(i)->ValorIpi() > 0)
            total += m_documento->Item(i)->ValorIpi();
    return fracaoClasseImposto(m_valorIpi, total);
}

double TItemDocumento::PercentualRateioItemSomenteProdutoComIcmsST() const
{
    if (Servico() || m_valorIcmsST <= 0)
        return 0.0;
    double total = 0;
    for (int i = 0; i < m_documento->Count(); ++i)
        if (m_documento->Item(i)->ValorIcmsST() > 0)
            total += m_documento->Item(i)->ValorIcmsST();
    return fracaoClasseImposto(m_valorIcmsST, total);
}

double TItemDocumento::PercentualRateioItemSomenteServico() const
{
    if (!Servico())
        return 0.0;
    return fracaoClasseImposto(ValorProduto(), m_documento->ValorTotalGeral());
}

void TItemDocumento::PCarregaCargaTributaria(const QString &VCodEmpresa, TFbConexao &vConexao)
{
    if (NCM.trimmed().isEmpty())
        return;
    int codigo = 0;
    if (TipoProd == u"S"_s && !NBS.isEmpty())
        codigo = codigoCargaClasseImposto(NBS);
    else if (TipoProd != u"S"_s)
        codigo = codigoCargaClasseImposto(NCM);
    objCargaTributaria = TCargatribDao(vConexao)
                             .FRetornaRegistro(VCodEmpresa, TipoProd, codigo)
                             .value_or(TRegistroCargatrib());
}

double TItemDocumento::TotalAproximadoTributosFederais() const
{
    const QChar origem = CodTribut.isEmpty() ? QChar() : CodTribut.at(0);
    // Origins 0, 3, 4 and 5 are national goods.
    const bool nacional = origem == u'0' || origem == u'3' || origem == u'4' || origem == u'5';
    const double aliquota = nacional ? objCargaTributaria.Aliqnac : objCargaTributaria.Aliqimp;
    return aliquota / 100 * ValorCalculoCargaTributaria();
}

double TItemDocumento::TotalAproximadoTributosEstaduais() const
{
    return objCargaTributaria.AliqEst / 100 * ValorCalculoCargaTributaria();
}

double TItemDocumento::TotalAproximadoTributosMunicipais() const
{
    return objCargaTributaria.AliqMun / 100 * ValorCalculoCargaTributaria();
}

TItemDocumento *TColItemDocumento::Item(const TIdentificacaoProduto &IdProduto) const
{
    for (TItemDocumento *item : m_itens)
        if (item->CodProd == IdProduto.CodProd && item->CodGrade == IdProduto.CodGrade)
            return item;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The document

TDocumento::TDocumento()
    : m_colPisCofins(std::make_unique<TColPisCofins>(*this))
    , m_colIcms(std::make_unique<TColIcms>(*this))
    , m_colIpi(std::make_unique<TColIpi>(*this))
    , m_colIcmsSt(std::make_unique<TColIcmsST>(*this))
{}

TDocumento::~TDocumento() = default;

void TDocumento::RecalculaIncidencias()
{
    CalculaIncidenciasPisCofins();
    CalculaIncidenciasIpi();
}

void TDocumento::SetTipoFrete(int pValor)
{
    m_tipoFrete = pValor;
    RecalculaIncidencias();
}

void TDocumento::SetValorFrete(double pValor)
{
    m_valorFrete = pValor;
    RecalculaIncidencias();
}

void TDocumento::SetOutrasDespesas(double pValor)
{
    m_outrasDespesas = pValor;
    RecalculaIncidencias();
}

void TDocumento::SetDescontoValor(double pValor)
{
    m_descontoValor = pValor;
    RecalculaIncidencias();
}

void TDocumento::SetDescontoPercentual(double pValor)
{
    m_descontoPercentual = pValor;
    RecalculaIncidencias();
}

void TDocumento::SetValorSeguro(double pValor)
{
    m_valorSeguro = pValor;
    RecalculaIncidencias();
}

void TDocumento::SetEncargos(double pValor)
{
    m_encargos = pValor;
    RecalculaIncidencias();
}

TItemDocumento &TDocumento::Adiciona(std::unique_ptr<TItemDocumento> Item)
{
    Q_ASSERT_X(Item && &Item->Documento() == this, "TDocumento::Adiciona",
               "the item belongs to another document");
    TItemDocumento &item = *Item;
    m_itens.push_back(std::move(Item));
    m_colPisCofins->PAdiciona(std::make_shared<TPisCofins>(item));
    m_colIcms->PAdiciona(std::make_unique<TIcms>(item));
    auto ipi = std::make_unique<TIpi>(item);
    ipi->SetValorIpi(item.ValorIpi());
    ipi->SetAliqIpi(item.AliqIpi());
    m_colIpi->PAdiciona(std::move(ipi));
    auto st = std::make_unique<TIcmsST>(item);
    st->SetBaseIcmsST(item.BaseIcmsST());
    st->SetValorIcmsST(item.ValorIcmsST());
    m_colIcmsSt->PAdiciona(std::move(st));
    RecalculaIncidencias();
    return item;
}

TItemDocumento *TDocumento::Item(const TIdentificacaoProduto &IdProduto) const
{
    for (const auto &item : m_itens)
        if (item->CodProd == IdProduto.CodProd && item->CodGrade == IdProduto.CodGrade)
            return item.get();
    return nullptr;
}

void TDocumento::Delete(const TIdentificacaoProduto &IdProduto)
{
    for (auto it = m_itens.begin(); it != m_itens.end(); ++it)
        if ((*it)->CodProd == IdProduto.CodProd && (*it)->CodGrade == IdProduto.CodGrade) {
            m_itensRetirados.push_back(std::move(*it));
            m_itens.erase(it);
            return;
        }
}

double TDocumento::ValorTotalProdutos() const
{
    double total = 0;
    for (const auto &item : m_itens)
        if (!item->Servico())
            total += item->ValorProduto();
    return total;
}

double TDocumento::ValorTotalProdutosComDesconto() const
{
    double total = 0;
    for (const auto &item : m_itens)
        if (!item->Servico())
            total += item->ValorProdutoComDesconto();
    return total;
}

double TDocumento::ValorTotalServicos() const
{
    double total = 0;
    for (const auto &item : m_itens)
        if (item->Servico())
            total += item->ValorProduto();
    return total;
}

double TDocumento::ValorTotalServicosComDesconto() const
{
    double total = 0;
    for (const auto &item : m_itens)
        if (item->Servico())
            total += item->ValorProdutoComDesconto();
    return total;
}

double TDocumento::ValorTotalGeral() const
{
    double total = 0;
    for (const auto &item : m_itens)
        total += item->ValorProduto();
    return total;
}

double TDocumento::ValorTotalGeralComDesconto() const
{
    double total = 0;
    for (const auto &item : m_itens)
        total += item->ValorProdutoComDesconto();
    return total;
}

double TDocumento::DescontoItens() const
{
    double total = 0;
    for (const auto &item : m_itens)
        total += item->DescontoValor; // per unit, as the screens show it
    return total;
}

double TDocumento::DescontoGeralCabecalho() const
{
    double total = 0;
    for (const auto &item : m_itens)
        total += m_descontoValor * item->PercentualRateioItemGeral()
                 + m_descontoPercentual * item->ValorProduto() / 100;
    return total;
}

double TDocumento::DescontoGeral() const
{
    double total = 0;
    for (const auto &item : m_itens)
        total += item->DescontoValor + m_descontoValor * item->PercentualRateioItemGeral()
                 + m_descontoPercentual * item->ValorProdutoComDesconto() / 100;
    return total;
}

// ---------------------------------------------------------------------------------------------
// Approximate tax burden

void TDocumento::PRecarregaCargaTributaria(const QString &vCodEmpresa, TFbConexao &vConexao)
{
    for (const auto &item : m_itens)
        item->PCarregaCargaTributaria(vCodEmpresa, vConexao);
}

double TDocumento::soma(double (TItemDocumento::*pValor)() const, TTipoItem pTipoItem) const
{
    double total = 0;
    for (const auto &item : m_itens) {
        const bool entra = pTipoItem == tNaoDefinido || (pTipoItem == tServico) == item->Servico();
        if (entra)
            total += ((*item).*pValor)();
    }
    return total;
}

double TDocumento::soma(double (TItemDocumento::*pValor)() const,
                        const TColItemDocumento &pItens) const
{
    double total = 0;
    for (int i = 0; i < pItens.Count(); ++i)
        if (const TItemDocumento *item = Item(pItens.Item(i)->IDProduto()))
            total += (item->*pValor)();
    return total;
}

double TDocumento::TotalAproximadoTributosFederais() const
{
    return TotalAproximadoTributosFederais(tNaoDefinido);
}

double TDocumento::TotalAproximadoTributosFederais(TTipoItem pTipoItem) const
{
    return soma(&TItemDocumento::TotalAproximadoTributosFederais, pTipoItem);
}

double TDocumento::TotalAproximadoTributosFederais(const TColItemDocumento &pItens) const
{
    return soma(&TItemDocumento::TotalAproximadoTributosFederais, pItens);
}

double TDocumento::TotalAproximadoTributosEstaduais() const
{
    return TotalAproximadoTributosEstaduais(tNaoDefinido);
}

double TDocumento::TotalAproximadoTributosEstaduais(TTipoItem pTipoItem) const
{
    return soma(&TItemDocumento::TotalAproximadoTributosEstaduais, pTipoItem);
}

double TDocumento::TotalAproximadoTributosEstaduais(const TColItemDocumento &pItens) const
{
    return soma(&TItemDocumento::TotalAproximadoTributosEstaduais, pItens);
}

double TDocumento::TotalAproximadoTributosMunicipais() const
{
    return TotalAproximadoTributosMunicipais(tNaoDefinido);
}

double TDocumento::TotalAproximadoTributosMunicipais(TTipoItem pTipoItem) const
{
    return soma(&TItemDocumento::TotalAproximadoTributosMunicipais, pTipoItem);
}

double TDocumento::TotalAproximadoTributosMunicipais(const TColItemDocumento &pItens) const
{
    return soma(&TItemDocumento::TotalAproximadoTributosMunicipais, pItens);
}

double TDocumento::ValorTotalCalculoCargaTributaria() const
{
    return ValorTotalCalculoCargaTributaria(tNaoDefinido);
}

double TDocumento::ValorTotalCalculoCargaTributaria(TTipoItem pTipoItem) const
{
    return soma(&TItemDocumento::ValorCalculoCargaTributaria, pTipoItem);
}

double TDocumento::ValorTotalCalculoCargaTributaria(const TColItemDocumento &pItens) const
{
    return soma(&TItemDocumento::ValorCalculoCargaTributaria, pItens);
}

QString TDocumento::DadosAdicionaisLeiFederal_12_741_2012() const
{
    return MontaTextoLeiTransparencia(TotalAproximadoTributosFederais(),
                                      TotalAproximadoTributosEstaduais(),
                                      TotalAproximadoTributosMunicipais());
}

QString TDocumento::DadosAdicionaisLeiFederal_12_741_2012SoServicos() const
{
    return MontaTextoLeiTransparencia(TotalAproximadoTributosFederais(tServico),
                                      TotalAproximadoTributosEstaduais(tServico),
                                      TotalAproximadoTributosMunicipais(tServico));
}

QString TDocumento::DadosAdicionaisLeiFederal_12_741_2012SoProduto() const
{
    return MontaTextoLeiTransparencia(TotalAproximadoTributosFederais(tPropria),
                                      TotalAproximadoTributosEstaduais(tPropria),
                                      TotalAproximadoTributosMunicipais(tPropria));
}

QString
TDocumento::DadosAdicionaisLeiFederal_12_741_2012(const TColItemDocumento &ColItemDocumento) const
{
    return MontaTextoLeiTransparencia(TotalAproximadoTributosFederais(ColItemDocumento),
                                      TotalAproximadoTributosEstaduais(ColItemDocumento),
                                      TotalAproximadoTributosMunicipais(ColItemDocumento));
}

QString TDocumento::MontaTextoLeiTransparencia(double Fed, double Est, double Mun) const
{
    if (m_itens.empty())
        return QString();
    if (!Conexao)
        throw EBase(u"O documento fiscal não tem conexão com o banco de dados."_s);
    TQueryBdeDbExpress qry(*Conexao);
    qry.SQL(u"Select CalcTributoAprox, FonteTributoAprox From ParaNF"_s);
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"CalcTributoAprox"_s).AsString() != u"S"_s)
        return QString();
    const QString fonte = qry.FieldByName(u"FonteTributoAprox"_s).AsString();
    Fed = arredondaClasseImposto(Fed);
    Est = arredondaClasseImposto(Est);
    Mun = arredondaClasseImposto(Mun);
    const auto formata = [](double pValor) {
        return TFormatoNumero::FormatFloat(u"###,###,##0.00"_s, pValor);
    };
    QString texto;
    if (Fed > 0)
        texto = formata(Fed) + u" Federal"_s;
    if (Est > 0) {
        if (!texto.isEmpty() && Mun > 0)
            texto += u", R$ "_s + formata(Est) + u" Estadual"_s;
        else if (!texto.isEmpty() && Mun == 0)
            texto += u" e R$ "_s + formata(Est) + u" Estadual"_s;
        else
            texto = formata(Est) + u" Estadual"_s; // also replaces what a negative Mun left
    }
    if (Mun > 0)
        texto = texto.isEmpty() ? formata(Mun) + u" Municipal"_s
                                : texto + u" e R$ "_s + formata(Mun) + u" Municipal"_s;
    if (texto.isEmpty())
        return QString();
    return u" Trib. aprox.: R$ "_s + texto + u" Fonte: "_s + fonte + u' '
           + m_itens.front()->objCargaTributaria.Chave;
}

// ---------------------------------------------------------------------------------------------
// PIS/COFINS of document items

TPisCofins::TPisCofins(TItemDocumento &Aowner)
    : m_item(&Aowner)
{
    CodProd = Aowner.CodProd;
    CodGrade = Aowner.CodGrade;
    Quantidade = Aowner.Quantidade;
    VlrProduto = Aowner.PrecoUnit;
    VlrIPI = Aowner.ValorIpi();
    PisCST = Aowner.CstPis;
    AliqPis = Aowner.AliqPis;
    STPis = Aowner.Pis_ST;
    CofinsCST = Aowner.CstCofins;
    AliqCofins = Aowner.AliqCofins;
    STCofins = Aowner.Cofins_ST;
}

double TPisCofins::BasePis() const
{
    if (m_item->BasePisCofins >= 0)
        return m_item->BasePisCofins; // fixed from outside
    return TotalRateado() + IncidenciaBasePisCofins();
}

double TPisCofins::IncidenciaBasePisCofins() const
{
    const TDocumento &d = m_item->Documento();
    const bool mercadoria = !m_item->Servico();
    const double s = m_item->PercentualRateioItemSomenteProduto();
    double incidencia = 0;
    if (mercadoria)
        incidencia =
            s * d.IncidenciaOutrasDespesasBasePisCofins + s * d.IncidenciaFreteBasePisCofins
            + s * d.IncidenciaImpostoImportacaoBasePisCofins + s * d.IncidenciaSeguroBasePisCofins;
    incidencia -= m_item->IncidenciaDescontoItemBasePisCofins;
    if (mercadoria) {
        incidencia += s * d.IncidenciaValorIpiBasePisCofins;
        incidencia += s * d.IncidenciaIcmsStBasePisCofins;
    }
    return incidencia;
}

double TPisCofins::TotalRateado() const
{
    double t = m_item->Documento().ValorTotalProdutos();
    if (t == 0)
        t = 1;
    return m_item->ValorProduto() * t / t;
}

double TPisCofins::TotalRateadoComDesconto() const
{
    double t = m_item->Documento().ValorTotalProdutosComDesconto();
    if (t == 0)
        t = 1;
    return m_item->ValorProdutoComDesconto() * t / t;
}

double TPisCofins::ValorPis() const
{
    return m_item->AliqPis * BasePis() / 100;
}

double TPisCofins::ValorCofins() const
{
    return m_item->AliqCofins * BasePis() / 100;
}

double TPisCofins::baseRetencao() const
{
    const TDocumento &d = m_item->Documento();
    return m_item->PercentualRateioItemGeral() * (d.ValorTotalGeral() - d.DescontoGeral());
}

double TPisCofins::ValorPisRetido() const
{
    if (!m_item->RetemPisCofins || !m_item->Servico())
        return 0.0;
    return m_item->Documento().PercPIS * baseRetencao() / 100;
}

double TPisCofins::ValorCofinsRetido() const
{
    if (!m_item->RetemPisCofins || !m_item->Servico())
        return 0.0;
    return m_item->Documento().PercCOFINS * baseRetencao() / 100;
}

double TPisCofins::ValorCSLLRetido() const
{
    if (!m_item->RetemPisCofins || !m_item->Servico())
        return 0.0;
    return m_item->Documento().PercCsll * baseRetencao() / 100;
}

double TPisCofins::ValorRetido() const
{
    if (!m_item->RetemPisCofins || !m_item->Servico())
        return 0.0;
    const TDocumento &d = m_item->Documento();
    const double b = baseRetencao();
    const double retido = arredondaClasseImposto(b * d.PercPIS / 100)
                          + arredondaClasseImposto(b * d.PercCOFINS / 100)
                          + arredondaClasseImposto(b * d.PercCsll / 100);
    return retido < d.VlrMinPISCOFINS ? 0.0 : retido;
}

std::unique_ptr<TClassPisCofins> TPisCofins::RetornaDadosPisCofins(TFbConexao &pConexao,
                                                                   const QString &pCodEmpresa,
                                                                   const QString &pCodProd,
                                                                   int pNaoGeraPisCofins,
                                                                   TTipoDocumento pTipoDocumento)
{
    Q_UNUSED(pCodEmpresa) // the product's columns are the same in every branch
    auto dados = std::make_unique<TClassPisCofins>();
    dados->CodProd = pCodProd;
    if (pNaoGeraPisCofins != 0) {
        dados->PisCST = u"99"_s;
        dados->CofinsCST = u"99"_s;
        return dados;
    }
    TQueryBdeDbExpress produto(pConexao);
    produto.SQL(u"Select ProdutoDetalhe.CodProd, "
                "ProdutoDetalhe.PisEnt_Cst, ProdutoDetalhe.AliqPisEnt, "
                "ProdutoDetalhe.CofinsEnt_Cst, ProdutoDetalhe.AliqCofinsEnt , "
                "ProdutoDetalhe.PisEnt_ST, ProdutoDetalhe.CofinsEnt_ST, "
                "ProdutoDetalhe.Pis_Cst, ProdutoDetalhe.AliqPis, "
                "ProdutoDetalhe.Cofins_Cst, ProdutoDetalhe.AliqCofins, ProdutoDetalhe.Pis_ST, "
                "ProdutoDetalhe.Cofins_ST "
                "From ProdutoDetalhe "
                "Where ProdutoDetalhe.CodProd = :PCodProd "_s);
    produto.ParamByName(u"PCodProd"_s).AsString(pCodProd);
    produto.Open();
    TQueryBdeDbExpress parametros(pConexao);
    parametros.SQL(u" SELECT PARATLM.PERCPIS, PERCCOFINS FROM PARATLM "_s);
    parametros.Open();
    const double p = parametros.Eof() ? 0.0 : parametros.FieldByName(u"PERCPIS"_s).AsFloat();
    const double c = parametros.Eof() ? 0.0 : parametros.FieldByName(u"PERCCOFINS"_s).AsFloat();
    QString comAliquota, semAliquota, colPisCst, colPis, colCofinsCst, colCofins;
    if (pTipoDocumento == tEntrada) {
        comAliquota = u"50"_s;
        semAliquota = u"98"_s;
        colPisCst = u"PisEnt_Cst"_s;
        colPis = u"AliqPisEnt"_s;
        colCofinsCst = u"CofinsEnt_Cst"_s;
        colCofins = u"AliqCofinsEnt"_s;
    } else if (pTipoDocumento == tSaida) {
        comAliquota = u"01"_s;
        semAliquota = u"99"_s;
        colPisCst = u"Pis_Cst"_s;
        colPis = u"AliqPis"_s;
        colCofinsCst = u"Cofins_Cst"_s;
        colCofins = u"AliqCofins"_s;
    } else {
        return dados;
    }
    const bool temLinha = !produto.Eof();
    const QString pisCst =
        temLinha ? produto.FieldByName(colPisCst).AsString().trimmed() : QString();
    const double pis = temLinha ? produto.FieldByName(colPis).AsFloat() : 0.0;
    const QString cofinsCst =
        temLinha ? produto.FieldByName(colCofinsCst).AsString().trimmed() : QString();
    const double cofins = temLinha ? produto.FieldByName(colCofins).AsFloat() : 0.0;
    if (!pisCst.isEmpty() && !cofinsCst.isEmpty()) {
        dados->PisCST = pisCst;
        dados->AliqPis = pis;
        dados->CofinsCST = cofinsCst;
        dados->AliqCofins = cofins;
    } else if (!pisCst.isEmpty()) {
        dados->PisCST = pisCst;
        dados->AliqPis = pis;
        dados->CofinsCST = c > 0 ? comAliquota : u"99"_s;
        dados->AliqCofins = c > 0 ? c : 0.0;
    } else if (!cofinsCst.isEmpty()) {
        dados->CofinsCST = cofinsCst;
        dados->AliqCofins = cofins;
        dados->PisCST = p > 0 ? comAliquota : u"99"_s;
        dados->AliqPis = p > 0 ? p : 0.0;
    } else if (p > 0 && c > 0) {
        dados->PisCST = comAliquota;
        dados->AliqPis = p;
        dados->CofinsCST = comAliquota;
        dados->AliqCofins = c;
    } else if (p > 0 && c == 0) {
        dados->PisCST = comAliquota;
        dados->AliqPis = p;
        dados->CofinsCST = semAliquota;
    } else if (p == 0 && c > 0) {
        dados->PisCST = semAliquota;
        dados->CofinsCST = comAliquota;
        dados->AliqCofins = c;
    } else {
        dados->PisCST = u"99"_s;
        dados->CofinsCST = u"99"_s;
    }
    return dados;
}

TPisCofins *TColPisCofins::Item(int Indice) const
{
    return static_cast<TPisCofins *>(TClassColPisCofins::Item(Indice));
}

TPisCofins *TColPisCofins::Item(const TIdentificacaoProduto &IdProduto) const
{
    for (const auto &entrada : m_itens) {
        auto *pisCofins = static_cast<TPisCofins *>(entrada.get());
        if (pisCofins->Item().CodProd == IdProduto.CodProd
            && pisCofins->Item().CodGrade == IdProduto.CodGrade)
            return pisCofins;
    }
    return nullptr;
}

double TColPisCofins::BasePis() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += Item(i)->BasePis();
    return total;
}

double TColPisCofins::ValorPis() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += Item(i)->ValorPis();
    return total;
}

double TColPisCofins::ValorCofins() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += Item(i)->ValorCofins();
    return total;
}

double TColPisCofins::ValorPisRetido() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += Item(i)->ValorPisRetido();
    return total;
}

double TColPisCofins::ValorCofinsRetido() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += Item(i)->ValorCofinsRetido();
    return total;
}

double TColPisCofins::ValorCSLLRetido() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += Item(i)->ValorCSLLRetido();
    return total;
}

double TColPisCofins::ValorRetido() const
{
    double total = 0;
    for (int i = 0; i <= PContador(); ++i)
        total += arredondaClasseImposto(Item(i)->ValorRetido());
    return m_documento->VlrMinPISCOFINS > total ? 0.0 : total;
}
