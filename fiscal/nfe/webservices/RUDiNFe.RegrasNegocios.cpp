#include "fiscal/nfe/webservices/RUDiNFe.RegrasNegocios.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;
using UClassFuncoes::TFuncoes::SoNumero;

namespace {

const QString fimDeLinha = u"\r\n"_s;
constexpr int municipioExterior = 9999999;
constexpr int anpGLP = 210203001;
constexpr double tolerancia = 0.01;
constexpr double toleranciaTotal = 0.009;

/// The zero date of the stored formats: an unset date counts as the oldest moment.
QDateTime momento(const QDateTime &pValor)
{
    return pValor.isValid() ? pValor : QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

QDate dia(const QDate &pValor)
{
    return pValor.isValid() ? pValor : QDate(1899, 12, 30);
}

double dias(const QDateTime &pDe, const QDateTime &pAte)
{
    return double(momento(pDe).msecsTo(momento(pAte))) / 86400000.0;
}

bool preenchido(const QString &pTexto)
{
    return !pTexto.trimmed().isEmpty();
}

QString zeros(qint64 pValor, int pDigitos)
{
    return QString::number(pValor).rightJustified(pDigitos, u'0');
}

int doisPrimeirosDigitos(int pCodigo)
{
    return QString::number(pCodigo).left(2).toInt();
}

int codigoTipoEmissao(TpcnTipoEmissao pTipo)
{
    return int(pTipo) + 1;
}

bool emissaoSVC(TpcnTipoEmissao pTipo)
{
    return pTipo == TpcnTipoEmissao::teSVCAN || pTipo == TpcnTipoEmissao::teSVCRS;
}

bool documentoValido(const QString &pDigitos)
{
    return pDigitos.size() > 11 ? RUDiDFeUtil::CNPJValido(pDigitos)
                                : RUDiDFeUtil::CPFValido(pDigitos);
}

bool semGTIN(const QString &pGTIN)
{
    return pGTIN.trimmed().isEmpty() || pGTIN.trimmed() == u"SEM GTIN"_s;
}

/// The place fields every pickup or delivery rule reads.
struct TRegrasLocal
{
    QString codigoEX, textoEX, codigoDigito, textoDigito, codigoUF, textoUF;
};

/// One run of the check over one note; sums of the items are kept in ten-thousandths, the unit of
/// the model's money fields, so they are exact.
class TVerificacao
{
public:
    TVerificacao(const TNFe &pNFe, const TContextoRegrasNegocios &pContexto)
        : m_nfe(pNFe)
        , m_contexto(pContexto)
        , m_recebimento(pContexto.Agora.addSecs(5 * 60))
        , m_versao4(pNFe.infNFe.Versao >= 4.0 - 1e-9)
        , m_nfce(pNFe.Ide.modelo == 65)
    {
    }

    QString executa()
    {
        cabecalho();
        if (m_nfce)
            cabecalhoNFCe();
        if (m_nfe.Ide.modelo == 55) {
            cabecalhoNFe();
            cobranca();
        }
        autorizados();
        for (const TDetCollectionItem &item : m_nfe.Det)
            itemDoDocumento(item);
        totais();
        pagamentos();
        return m_erros;
    }

private:
    void regra(bool pFalha, const QString &pMensagem)
    {
        if (pFalha)
            m_erros += pMensagem + fimDeLinha;
    }
    bool chaveComposta() const;
    void cabecalho();
    void emissaoEContingencia();
    void partes();
    void local(const TLocal &pLocal, const TRegrasLocal &pRegras);
    void transportador();
    void cabecalhoNFCe();
    void transporteNFCe();
    void cabecalhoNFe();
    void referenciaComplementar();
    void destinoNFe();
    void cobranca();
    void autorizados();
    void itemDoDocumento(const TDetCollectionItem &pItem);
    void itemNFCe(const TDetCollectionItem &pItem, const QString &pItemFim);
    void itemValores(const TDetCollectionItem &pItem, const QString &pItemFim);
    void itemGTIN(const TProd &pProd, const QString &pItemFim);
    void itemVersao4(const TDetCollectionItem &pItem, const QString &pItemFim);
    void acumula(const TDetCollectionItem &pItem);
    void totais();
    void pagamentos();

    const TNFe &m_nfe;
    const TContextoRegrasNegocios &m_contexto;
    const QDateTime m_recebimento;
    const bool m_versao4;
    const bool m_nfce;
    QString m_erros;

    qint64 m_vBC = 0, m_vICMS = 0, m_vBCST = 0, m_vICMSST = 0, m_vFCP = 0, m_vFCPST = 0;
    qint64 m_vFCPSTRet = 0, m_vICMSMonoReten = 0, m_vPISST = 0, m_vCOFINSST = 0, m_vProd = 0;
    qint64 m_vFrete = 0, m_vSeg = 0, m_vOutro = 0, m_vDesc = 0, m_vII = 0, m_vIPI = 0;
    qint64 m_vIPIDevol = 0, m_vICMSDeson = 0, m_vTotTrib = 0, m_vPISProdutos = 0;
    qint64 m_vCOFINSProdutos = 0, m_vPISServicos = 0, m_vCOFINSServicos = 0;
    bool m_faturamentoDireto = false;
    bool m_importacao = false;
    bool m_ufConsumoDiferente = false;
};

bool TVerificacao::chaveComposta() const
{
    const TIde &ide = m_nfe.Ide;
    const QDate emissao = momento(ide.dEmi).date();
    const QString composta = zeros(ide.cUF, 2) + zeros(emissao.year() % 100, 2)
                             + zeros(emissao.month(), 2)
                             + SoNumero(m_nfe.Emit.CNPJCPF).rightJustified(14, u'0')
                             + zeros(ide.modelo, 2) + zeros(ide.serie, 3) + zeros(ide.nNF, 9)
                             + QString::number(codigoTipoEmissao(ide.tpEmis)) + zeros(ide.cNF, 8);
    // the last digit of the key is its check digit, which rule 253 checks
    return SoNumero(m_nfe.infNFe.ID).left(43) == composta;
}

void TVerificacao::cabecalho()
{
    const TIde &ide = m_nfe.Ide;
    const TEmit &emitente = m_nfe.Emit;
    regra(m_nfe.infNFe.Versao < 3.10 - 1e-9, u"701-Rejeição: Versão inválida"_s);
    regra(!chaveComposta(),
          u"502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos "
          "campos correspondentes"_s);
    regra(!RUDiDFeUtil::CodigoNumericoAceito(ide.cNF, ide.nNF, 8),
          u"897-Rejeição: Código numérico em formato inválido "_s);
    regra(doisPrimeirosDigitos(emitente.EnderEmit.cMun) != m_contexto.UFCodigo,
          u"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"_s);
    regra(momento(ide.dEmi) > m_recebimento,
          u"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"_s);
    regra(dias(ide.dEmi, m_recebimento) > 30, u"228-Rejeição: Data de Emissão muito atrasada"_s);
    regra(!RUDiDFeUtil::ValidaChaveAcessoDFe(SoNumero(m_nfe.infNFe.ID)),
          u"253-Rejeição: Digito Verificador da chave de acesso composta inválida"_s);
    regra(!RUDiDFeUtil::ValidaCodigoMunicipio(ide.cMunFG),
          u"270-Rejeição: Código Município do Fato Gerador: dígito inválido"_s);
    regra(doisPrimeirosDigitos(ide.cMunFG) != RUDiDFeUtil::UFParaCodigoUF(emitente.EnderEmit.UF),
          u"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"_s);
    emissaoEContingencia();
    partes();
}

void TVerificacao::emissaoEContingencia()
{
    const TIde &ide = m_nfe.Ide;
    const TpcnTipoEmissao forma = m_contexto.FormaEmissao;
    const bool tipoSCANouSVC = ide.tpEmis == TpcnTipoEmissao::teSCAN || emissaoSVC(ide.tpEmis);
    regra(tipoSCANouSVC && forma == TpcnTipoEmissao::teNormal,
          u"570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"_s);
    regra(forma == TpcnTipoEmissao::teSCAN && ide.tpEmis != TpcnTipoEmissao::teSCAN,
          u"571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"_s);
    regra(emissaoSVC(forma) && !emissaoSVC(ide.tpEmis),
          u"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"_s);
    regra(m_contexto.Ambiente != ide.tpAmb,
          u"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do "
          "ambiente da NF-e difere do ambiente do Web Service)"_s);
    const bool avulsa = ide.procEmi == TpcnProcessoEmissao::peAvulsaFisco
                        || ide.procEmi == TpcnProcessoEmissao::peAvulsaContribuinte;
    regra(avulsa && ide.tpEmis != TpcnTipoEmissao::teNormal,
          u"370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"_s);
    regra(ide.tpEmis == TpcnTipoEmissao::teNormal && (!ide.xJust.isEmpty() || ide.dhCont.isValid()),
          u"556-Justificativa de entrada em contingência não deve ser informada para tipo de "
          "emissão normal"_s);
    const bool pedeJustificativa = ide.tpEmis == TpcnTipoEmissao::teContingencia
                                   || ide.tpEmis == TpcnTipoEmissao::teFSDA
                                   || ide.tpEmis == TpcnTipoEmissao::teOffLine;
    regra(pedeJustificativa && ide.xJust.isEmpty(),
          u"557-A Justificativa de entrada em contingência deve ser informada"_s);
    regra(ide.dhCont.isValid() && ide.dhCont > m_recebimento,
          u"558-Rejeição: Data de entrada em contingência posterior a data de recebimento"_s);
    regra(ide.dhCont.isValid() && dias(ide.dhCont, m_recebimento) > 30,
          u"569-Rejeição: Data de entrada em contingência muito atrasada"_s);
}

void TVerificacao::partes()
{
    const TEmit &emitente = m_nfe.Emit;
    regra(!documentoValido(SoNumero(emitente.CNPJCPF)), u"207-Rejeição: CNPJ do emitente inválido"_s);
    regra(!RUDiDFeUtil::ValidaCodigoMunicipio(emitente.EnderEmit.cMun),
          u"272-Rejeição: Código Município do Emitente: dígito inválido"_s);
    regra(doisPrimeirosDigitos(emitente.EnderEmit.cMun)
              != RUDiDFeUtil::UFParaCodigoUF(emitente.EnderEmit.UF),
          u"273-Rejeição: Código Município do Emitente: difere da UF do emitente"_s);
    regra(emitente.IE.isEmpty(), u"229-Rejeição: IE do emitente não informada"_s);
    regra(!RUDiDFeUtil::ValidaInscricaoEstadual(emitente.IE, emitente.EnderEmit.UF),
          u"209-Rejeição: IE do emitente inválida "_s);
    const QString destinatario = SoNumero(m_nfe.Dest.CNPJCPF);
    regra(destinatario.size() > 13 && !RUDiDFeUtil::CNPJValido(destinatario),
          u"208-Rejeição: CNPJ do destinatário inválido"_s);
    local(m_nfe.Retirada,
          {u"513"_s, u"Código Município do Local de Retirada deve ser 9999999 para UF retirada = "
                     "\"EX\""_s,
           u"276"_s, u"Código Município do Local de Retirada: dígito inválido"_s, u"277"_s,
           u"Código Município do Local de Retirada: difere da UF do Local de Retirada"_s});
    local(m_nfe.Entrega,
          {u"515"_s, u"Código Município do Local de Entrega deve ser 9999999 para UF entrega = "
                     "\"EX\""_s,
           u"278"_s, u"Código Município do Local de Entrega: dígito inválido"_s, u"279"_s,
           u"Código Município do Local de Entrega: difere da UF do Local de Entrega"_s});
    transportador();
}

void TVerificacao::local(const TLocal &pLocal, const TRegrasLocal &pRegras)
{
    const QString rejeicao = u"-Rejeição: "_s;
    const bool exterior = pLocal.UF == u"EX"_s;
    regra(exterior && pLocal.cMun != municipioExterior,
          pRegras.codigoEX + rejeicao + pRegras.textoEX);
    regra(!exterior && !pLocal.xMun.isEmpty() && !RUDiDFeUtil::ValidaCodigoMunicipio(pLocal.cMun),
          pRegras.codigoDigito + rejeicao + pRegras.textoDigito);
    regra(!pLocal.UF.isEmpty() && pLocal.cMun > 0
              && doisPrimeirosDigitos(pLocal.cMun) != RUDiDFeUtil::UFParaCodigoUF(pLocal.UF),
          pRegras.codigoUF + rejeicao + pRegras.textoUF);
}

void TVerificacao::transportador()
{
    const TTransporta &transporta = m_nfe.Transp.Transporta;
    const QString documento = SoNumero(transporta.CNPJCPF);
    const bool informado = preenchido(transporta.CNPJCPF);
    regra(informado && documento.size() > 13 && !RUDiDFeUtil::CNPJValido(documento),
          u"542-Rejeição: CNPJ do Transportador inválido"_s);
    regra(informado && documento.size() <= 11 && !RUDiDFeUtil::CPFValido(documento),
          u"543-Rejeição: CPF do Transportador inválido"_s);
    const bool comIE = preenchido(transporta.IE);
    regra(comIE && !preenchido(transporta.UF), u"559-Rejeição: UF do Transportador não informada"_s);
    regra(comIE && !RUDiDFeUtil::ValidaInscricaoEstadual(transporta.IE, transporta.UF),
          u"544-Rejeição: IE do Transportador inválida"_s);
}

void TVerificacao::cabecalhoNFCe()
{
    const TIde &ide = m_nfe.Ide;
    const bool emissaoOnLine = ide.tpEmis == TpcnTipoEmissao::teNormal
                               || ide.tpEmis == TpcnTipoEmissao::teSCAN || emissaoSVC(ide.tpEmis);
    regra(momento(ide.dEmi) < m_recebimento.addSecs(-10 * 60) && emissaoOnLine,
          u"704-Rejeição: NFC-e com Data-Hora de emissão atrasada"_s);
    regra(ide.dSaiEnt.isValid(), u"705-Rejeição: NFC-e com data de entrada/saída"_s);
    regra(ide.tpNF == TpcnTipoNFe::tnEntrada, u"706-Rejeição: NFC-e para operação de entrada"_s);
    regra(ide.idDest != TpcnDestinoOperacao::doInterna,
          u"707-NFC-e para operação interestadual ou com o exterior"_s);
    regra(ide.tpImp != TpcnTipoImpressao::tiNFCe && ide.tpImp != TpcnTipoImpressao::tiMsgEletronica,
          u"709-Rejeição: NFC-e com formato de DANFE inválido"_s);
    regra(ide.tpEmis == TpcnTipoEmissao::teSCAN, u"782-Rejeição: NFC-e não é autorizada pelo SCAN"_s);
    regra(emissaoSVC(ide.tpEmis), u"783-Rejeição: NFC-e não é autorizada pela SVC"_s);
    regra(ide.finNFe != TpcnFinalidadeNFe::fnNormal,
          u"715-Rejeição: Rejeição: NFC-e com finalidade inválida"_s);
    regra(ide.indFinal == TpcnConsumidorFinal::cfNao,
          u"716-Rejeição: NFC-e em operação não destinada a consumidor final"_s);
    const bool domicilio = ide.indPres == TpcnPresencaComprador::pcEntregaDomicilio;
    regra(ide.indPres != TpcnPresencaComprador::pcPresencial && !domicilio,
          u"717-Rejeição: NFC-e em operação não presencial"_s);
    // no state refuses home delivery yet; "XX" only holds the list's place
    static const QStringList ufsSemEntregaDomicilio = {u"XX"_s};
    regra(domicilio && ufsSemEntregaDomicilio.contains(m_nfe.Emit.EnderEmit.UF),
          u"785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF"_s);
    regra(ide.NFref.Count() > 0, u"708-Rejeição: NFC-e não pode referenciar documento fiscal"_s);
    regra(preenchido(m_nfe.Emit.IEST),
          u"718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"_s);
    regra(domicilio && !preenchido(m_nfe.Entrega.xLgr) && !preenchido(m_nfe.Dest.EnderDest.xLgr),
          u"787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"_s);
    regra(m_nfe.Dest.indIEDest != TpcnindIEDest::inNaoContribuinte,
          u"789-Rejeição: NFC-e para destinatário contribuinte de ICMS"_s);
    regra(preenchido(m_nfe.Dest.IE), u"729-Rejeição: NFC-e com informação da IE do destinatário"_s);
    regra(preenchido(m_nfe.Dest.ISUF), u"730-Rejeição: NFC-e com Inscrição Suframa"_s);
    transporteNFCe();
}

void TVerificacao::transporteNFCe()
{
    const TTransp &transp = m_nfe.Transp;
    const TTransporta &transporta = transp.Transporta;
    const bool domicilio = m_nfe.Ide.indPres == TpcnPresencaComprador::pcEntregaDomicilio;
    regra(transp.modFrete != TpcnModalidadeFrete::mfSemFrete && !domicilio,
          u"753-Rejeição: NFC-e com Frete"_s);
    const bool comTransportador = preenchido(transporta.CNPJCPF) || preenchido(transporta.xNome)
                                  || preenchido(transporta.IE) || preenchido(transporta.xEnder)
                                  || preenchido(transporta.xMun) || preenchido(transporta.UF);
    regra(!domicilio && comTransportador, u"754-Rejeição: NFC-e com dados do Transportador"_s);
    regra(domicilio && (!preenchido(transporta.CNPJCPF) || !preenchido(transporta.xNome)),
          u"786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"_s);
    const TretTransp &ret = transp.retTransp;
    regra(ret.vServ.escalado() > 0 || ret.vBCRet.escalado() > 0 || ret.pICMSRet.escalado() > 0
              || ret.vICMSRet.escalado() > 0 || preenchido(ret.CFOP) || ret.cMunFG > 0,
          u"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"_s);
    const TveicTransp &veiculo = transp.veicTransp;
    regra(preenchido(veiculo.placa) || preenchido(veiculo.UF) || preenchido(veiculo.RNTC),
          u"756-Rejeição: NFC-e com dados do veículo de Transporte"_s);
    regra(transp.Reboque.Count() > 0,
          u"757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"_s);
    regra(preenchido(transp.vagao), u"758-Rejeição: NFC-e com dados do Vagão de Transporte"_s);
    regra(preenchido(transp.balsa), u"759-Rejeição: NFC-e com dados da Balsa de Transporte"_s);
    const TFat &fat = m_nfe.Cobr.Fat;
    regra(preenchido(fat.nFat) || fat.vOrig.escalado() > 0 || fat.vDesc.escalado() > 0
              || fat.vLiq.escalado() > 0 || m_nfe.Cobr.Dup.Count() > 0,
          u"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"_s);
    regra(m_nfe.pag.Count() == 0,
          u"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"_s);
    const TCompra &compra = m_nfe.compra;
    regra(preenchido(compra.xNEmp + compra.xPed + compra.xCont),
          u"762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"_s);
    const Tcana &cana = m_nfe.cana;
    regra(preenchido(cana.safra) || preenchido(cana.ref) || cana.fordia.Count() > 0
              || cana.deduc.Count() > 0,
          u"763-Rejeição: NFC-e com dados de aquisição de Cana"_s);
}

void TVerificacao::cabecalhoNFe()
{
    const TIde &ide = m_nfe.Ide;
    regra(ide.dSaiEnt.isValid() && dias(m_recebimento, ide.dSaiEnt) > 30,
          u"504-Rejeição: Data de Entrada/Saída posterior ao permitido"_s);
    regra(ide.dSaiEnt.isValid() && dias(ide.dSaiEnt, m_recebimento) > 30,
          u"505-Rejeição: Data de Entrada/Saída anterior ao permitido"_s);
    regra(ide.dSaiEnt.isValid() && ide.dSaiEnt < momento(ide.dEmi),
          u"506-Rejeição: Data de Saída menor que a Data de Emissão"_s);
    regra(ide.tpImp == TpcnTipoImpressao::tiNFCe || ide.tpImp == TpcnTipoImpressao::tiMsgEletronica,
          u"710-Rejeição: NF-e com formato de DANFE inválido"_s);
    regra(ide.tpEmis == TpcnTipoEmissao::teOffLine, u"711-Rejeição: NF-e com contingência off-line"_s);
    referenciaComplementar();
    regra(ide.finNFe == TpcnFinalidadeNFe::fnDevolucao && ide.NFref.Count() == 0,
          u"321-Rejeição: NF-e devolução não possui NF referenciada"_s);
    regra(ide.indPres == TpcnPresencaComprador::pcEntregaDomicilio,
          u"794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"_s);
    destinoNFe();
    regra(!m_versao4 && m_nfe.pag.Count() > 0,
          u"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"_s);
    regra(m_versao4 && m_nfe.pag.Count() == 0,
          u"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"_s);
    regra(m_versao4 && ide.indPres == TpcnPresencaComprador::pcPresencialForaEstabelecimento
              && ide.NFref.Count() == 0,
          u"864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e "
          "não informada NF referenciada"_s);
    const TveicTransp &veiculo = m_nfe.Transp.veicTransp;
    const bool comVeiculo = preenchido(veiculo.placa) || preenchido(veiculo.UF)
                            || preenchido(veiculo.RNTC) || m_nfe.Transp.Reboque.Count() > 0;
    regra(m_versao4 && ide.idDest == TpcnDestinoOperacao::doInterestadual && comVeiculo,
          u"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"_s);
}

void TVerificacao::referenciaComplementar()
{
    const TIde &ide = m_nfe.Ide;
    if (ide.finNFe != TpcnFinalidadeNFe::fnComplementar)
        return;
    regra(ide.NFref.Count() == 0, u"254-Rejeição: NF-e complementar não possui NF referenciada"_s);
    regra(ide.NFref.Count() > 1,
          u"255-Rejeição: NF-e complementar possui mais de uma NF referenciada"_s);
    if (ide.NFref.Count() != 1)
        return;
    const TNFrefCollectionItem &referencia = ide.NFref.Items(0);
    const QString &emitente = m_nfe.Emit.CNPJCPF;
    const bool outroCNPJ =
        (!referencia.RefNF.CNPJ.isEmpty() && referencia.RefNF.CNPJ != emitente)
        || (!referencia.RefNFP.CNPJCPF.isEmpty() && referencia.RefNFP.CNPJCPF != emitente);
    regra(outroCNPJ,
          u"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"_s);
    const int ufEmitente = RUDiDFeUtil::UFParaCodigoUF(m_nfe.Emit.EnderEmit.UF);
    const bool outraUF = (referencia.RefNF.nNF > 0 && referencia.RefNF.cUF != ufEmitente)
                         || (referencia.RefNFP.nNF > 0 && referencia.RefNFP.cUF != ufEmitente);
    regra(outraUF, u"678-Rejeição: NF referenciada com UF diferente da NF-e complementar"_s);
}

void TVerificacao::destinoNFe()
{
    const TIde &ide = m_nfe.Ide;
    const TDest &dest = m_nfe.Dest;
    const QString documento = SoNumero(dest.CNPJCPF);
    regra(!documento.isEmpty() && documento.size() <= 11 && !RUDiDFeUtil::CPFValido(documento),
          u"237-Rejeição: CPF do destinatário inválido"_s);
    regra(ide.idDest == TpcnDestinoOperacao::doInterestadual && !preenchido(dest.CNPJCPF),
          u"721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"_s);
    regra(ide.idDest == TpcnDestinoOperacao::doInterna && preenchido(dest.idEstrangeiro)
              && ide.indFinal != TpcnConsumidorFinal::cfConsumidorFinal,
          u"723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor "
          "final"_s);
    regra(!preenchido(dest.xNome), u"724-Rejeição: NF-e sem o nome do destinatário"_s);
    regra(!preenchido(dest.EnderDest.xLgr),
          u"726-Rejeição: NF-e sem a informação de endereço do destinatário"_s);
    const bool ufExterior = dest.EnderDest.UF == u"EX"_s;
    regra(ufExterior && dest.EnderDest.cMun != municipioExterior,
          u"509-Rejeição: Informado código de município diferente de \"9999999\" para operação "
          "com o exterior"_s);
    regra(ide.idDest == TpcnDestinoOperacao::doExterior && !ufExterior,
          u"727-Rejeição: Operação com Exterior e UF diferente de EX"_s);
    regra(ide.idDest == TpcnDestinoOperacao::doInterestadual && ufExterior,
          u"771-Rejeição: Operação Interestadual e UF de destino com EX"_s);
    regra(ide.idDest == TpcnDestinoOperacao::doInterna
              && dest.EnderDest.UF != m_nfe.Emit.EnderEmit.UF
              && ide.indPres != TpcnPresencaComprador::pcPresencial,
          u"773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não "
          "presencial"_s);
    regra(ide.idDest == TpcnDestinoOperacao::doExterior
              && dest.indIEDest != TpcnindIEDest::inNaoContribuinte,
          u"790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"_s);
}

void TVerificacao::cobranca()
{
    const TpcnFinalidadeNFe finalidade = m_nfe.Ide.finNFe;
    if (!m_versao4
        || (finalidade != TpcnFinalidadeNFe::fnNormal
            && finalidade != TpcnFinalidadeNFe::fnComplementar))
        return;
    const TFat &fat = m_nfe.Cobr.Fat;
    regra(fat.vDesc.escalado() > fat.vOrig.escalado(),
          u"895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"_s);
    regra(fat.vLiq.escalado() != fat.vOrig.escalado() - fat.vDesc.escalado(),
          u"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do "
          "Desconto"_s);
    const QDate emissao = momento(m_nfe.Ide.dEmi).date();
    QDate anterior = emissao;
    qint64 parcelas = 0;
    for (const TDupCollectionItem &dup : m_nfe.Cobr.Dup) {
        const QDate vencimento = dia(dup.dVenc);
        regra(dup.nDup.isEmpty(), u"857-Rejeição: Número da parcela inválido ou não informado"_s);
        regra(emissao > vencimento,
              u"894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de "
              "Emissão"_s);
        regra(anterior > vencimento,
              u"867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de "
              "vencimento da parcela anterior"_s);
        anterior = vencimento;
        parcelas += dup.vDup.escalado();
    }
    const qint64 liquido = fat.vLiq.escalado();
    regra(m_nfe.Cobr.Dup.Count() > 0
              && ((liquido > 0 && liquido > parcelas)
                  || parcelas < fat.vOrig.escalado() - fat.vDesc.escalado()),
          u"851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"_s);
}

void TVerificacao::autorizados()
{
    for (const TautXMLCollectionItem &autorizado : m_nfe.autXML) {
        const QString documento = SoNumero(autorizado.CNPJCPF);
        regra(documento.size() <= 11 && !RUDiDFeUtil::CPFValido(documento),
              u"325-Rejeição: CPF autorizado para download inválido"_s);
        regra(documento.size() > 11 && !RUDiDFeUtil::CNPJValido(documento),
              u"323-Rejeição: CNPJ autorizado para download inválido"_s);
    }
}

void TVerificacao::itemDoDocumento(const TDetCollectionItem &pItem)
{
    const TProd &prod = pItem.Prod;
    const QString itemFim = QString::number(prod.nItem) + u"]"_s;
    const bool servico = prod.NCM.trimmed() == u"00"_s
                         || preenchido(pItem.Imposto.ISSQN.cListServ);
    regra(!servico && prod.NCM.trimmed().size() < 8,
          u"777-Rejeição: Obrigatória a informação do NCM completo [nItem: "_s + itemFim);
    if (m_nfce)
        itemNFCe(pItem, itemFim);
    itemValores(pItem, itemFim);
    if (m_versao4)
        itemVersao4(pItem, itemFim);
    acumula(pItem);
}

void TVerificacao::itemNFCe(const TDetCollectionItem &pItem, const QString &pItemFim)
{
    using C = TpcnCSTIcms;
    using S = TpcnCSOSNIcms;
    const TProd &prod = pItem.Prod;
    const TImposto &imposto = pItem.Imposto;
    const TpcnCSTIcms cst = imposto.ICMS.CST;
    const TpcnCSOSNIcms csosn = imposto.ICMS.CSOSN;
    regra(csosn == S::csosn101 || csosn == S::csosn201 || csosn == S::csosn202
              || csosn == S::csosn203,
          u"383-Rejeição: NFC-e Item com CSOSN indevido [nItem: "_s + pItemFim);
    regra(cst == C::cst10 || cst == C::cst30 || cst == C::cst50 || cst == C::cst51
              || cst == C::cst70,
          u"766-Rejeição: NFC-e Item com CST indevido [nItem: "_s + pItemFim);
    // whole codes: a part of a code such as "510" would be found inside the list's text
    static const QStringList cfopsNFCe = {u"5101"_s, u"5102"_s, u"5103"_s, u"5104"_s, u"5115"_s,
                                          u"5405"_s, u"5656"_s, u"5667"_s, u"5933"_s, u"5949"_s};
    regra(!cfopsNFCe.contains(SoNumero(prod.CFOP)),
          u"725-Rejeição: NFC-e com CFOP inválido [nItem: "_s + pItemFim);
    regra(prod.IndTot == TpcnIndicadorTotal::itNaoSomaTotalNFe,
          u"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: "_s
              + pItemFim);
    regra(!prod.veicProd.chassi.isEmpty(),
          u"736-Rejeição: NFC-e com grupo de Veículos novos [nItem: "_s + pItemFim);
    regra(prod.arma.Count() > 0, u"738-Rejeição: NFC-e com grupo de Armamentos [nItem: "_s + pItemFim);
    regra(!prod.nRECOPI.isEmpty(), u"348-Rejeição: NFC-e com grupo RECOPI [nItem: "_s + pItemFim);
    regra(cst == C::cst51, u"740-Rejeição: NFC-e com CST 51-Diferimento [nItem: "_s + pItemFim);
    regra(cst == C::cstPart10 || cst == C::cstPart90,
          u"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: "_s + pItemFim);
    const TIPI &ipi = imposto.IPI;
    regra(!ipi.cEnq.isEmpty() || ipi.vBC.escalado() != 0 || ipi.qUnid.escalado() != 0
              || ipi.vUnid.escalado() != 0 || ipi.pIPI.escalado() != 0 || ipi.vIPI.escalado() != 0,
          u"742-Rejeição: NFC-e com grupo do IPI [nItem: "_s + pItemFim);
    const TII &ii = imposto.II;
    regra(ii.vBc.escalado() > 0 || ii.vDespAdu.escalado() > 0 || ii.vII.escalado() > 0
              || ii.vIOF.escalado() > 0 || prod.CFOP.startsWith(u'3'),
          u"743-Rejeição: NFC-e com grupo do II [nItem: "_s + pItemFim);
    const TPISST &pisST = imposto.PISST;
    regra(pisST.vBc.escalado() > 0 || pisST.pPis.escalado() > 0 || pisST.qBCProd.escalado() > 0
              || pisST.vAliqProd.escalado() > 0 || pisST.vPIS.escalado() > 0,
          u"746-Rejeição: NFC-e com grupo do PIS-ST [nItem: "_s + pItemFim);
    const TCOFINSST &cofinsST = imposto.COFINSST;
    regra(cofinsST.vBC.escalado() > 0 || cofinsST.pCOFINS.escalado() > 0
              || cofinsST.qBCProd.escalado() > 0 || cofinsST.vAliqProd.escalado() > 0
              || cofinsST.vCOFINS.escalado() > 0,
          u"749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: "_s + pItemFim);
}

void TVerificacao::itemValores(const TDetCollectionItem &pItem, const QString &pItemFim)
{
    const TProd &prod = pItem.Prod;
    const TICMS &icms = pItem.Imposto.ICMS;
    const bool normal = m_nfe.Ide.finNFe == TpcnFinalidadeNFe::fnNormal;
    const double vProd = prod.vProd.paraDouble();
    regra(normal && DiferemAlemDaTolerancia(prod.vUnCom * prod.qCom.paraDouble(), vProd, tolerancia),
          u"629-Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e "
          "Quantidade Comercial [nItem: "_s
              + pItemFim);
    regra(normal
              && DiferemAlemDaTolerancia(prod.vUnTrib * prod.qTrib.paraDouble(), vProd, tolerancia),
          u"630-Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e "
          "Quantidade Tributável [nItem: "_s
              + pItemFim);
    const bool cstComICMS = icms.CST == TpcnCSTIcms::cst00 || icms.CST == TpcnCSTIcms::cst10
                            || icms.CST == TpcnCSTIcms::cst20 || icms.CST == TpcnCSTIcms::cst70;
    regra(cstComICMS && normal
              && DiferemAlemDaTolerancia(icms.pICMS.paraDouble() / 100 * icms.vBC.paraDouble(),
                                         icms.vICMS.paraDouble(), tolerancia),
          u"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: "_s + pItemFim);
    regra(icms.motDesICMS == TpcnMotivoDesoneracaoICMS::mdiSuframa && m_nfe.Dest.ISUF.isEmpty(),
          u"625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM "
          "[nItem: "_s
              + pItemFim);
    const TISSQN &issqn = pItem.Imposto.ISSQN;
    const bool comISSQN = issqn.vBC.escalado() > 0 || issqn.vAliq.escalado() > 0
                          || issqn.vISSQN.escalado() > 0 || issqn.cMunFG > 0
                          || !issqn.cListServ.isEmpty();
    regra(m_nfe.Emit.IM.isEmpty() && comISSQN,
          u"530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal "
          "[nItem: "_s
              + pItemFim);
    regra(issqn.cMunFG > 0 && !RUDiDFeUtil::ValidaCodigoMunicipio(issqn.cMunFG),
          u"287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: "_s + pItemFim);
}

void TVerificacao::itemGTIN(const TProd &pProd, const QString &pItemFim)
{
    if (!semGTIN(pProd.cEAN)) {
        regra(!RUDiDFeUtil::GTINValido(pProd.cEAN),
              u"611-Rejeição: GTIN (cEAN) inválido [nItem: "_s + pItemFim);
        regra(!RUDiDFeUtil::PrefixoGTINValido(pProd.cEAN),
              u"882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: "_s + pItemFim);
        regra(semGTIN(pProd.cEANTrib),
              u"885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável "
              "[nItem: "_s
                  + pItemFim);
    }
    if (!semGTIN(pProd.cEANTrib)) {
        regra(!RUDiDFeUtil::GTINValido(pProd.cEANTrib),
              u"612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: "_s + pItemFim);
        regra(!RUDiDFeUtil::PrefixoGTINValido(pProd.cEANTrib),
              u"884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: "_s
                  + pItemFim);
        regra(semGTIN(pProd.cEAN),
              u"886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN "
              "[nItem: "_s
                  + pItemFim);
    }
    regra(!preenchido(pProd.cEAN),
          u"889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: "_s + pItemFim);
}

void TVerificacao::itemVersao4(const TDetCollectionItem &pItem, const QString &pItemFim)
{
    const TProd &prod = pItem.Prod;
    const TIde &ide = m_nfe.Ide;
    itemGTIN(prod, pItemFim);
    regra(prod.indEscala == TpcnIndEscala::ieNaoRelevante && prod.CNPJFab.isEmpty(),
          u"879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ "
          "do Fabricante [nItem: "_s
              + pItemFim);
    regra(!prod.CNPJFab.isEmpty() && !RUDiDFeUtil::CNPJValido(prod.CNPJFab),
          u"489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: "_s + pItemFim);
    const TComb &comb = prod.comb;
    const bool glp = comb.cProdANP == anpGLP;
    regra(glp && prod.uTrib.toUpper() != u"KG"_s,
          u"854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado "
          "[nItem: "_s
              + pItemFim);
    for (const TRastroCollectionItem &rastro : prod.rastro) {
        regra(dia(rastro.dFab) > momento(ide.dEmi).date(),
              u"877-Rejeição: Data de fabricação maior que a data de processamento [nItem: "_s
                  + pItemFim);
        regra(dia(rastro.dVal) < dia(rastro.dFab),
              u"870-Rejeição: Data de validade incompatível com data de fabricação [nItem: "_s
                  + pItemFim);
    }
    static const QStringList cfopsSemRastro = {u"5922"_s, u"6922"_s, u"5118"_s, u"6118"_s,
                                               u"5119"_s, u"6119"_s, u"5120"_s, u"6120"_s};
    const bool finalidadeSemRastro = ide.finNFe == TpcnFinalidadeNFe::fnComplementar
                                     || ide.finNFe == TpcnFinalidadeNFe::fnAjuste
                                     || ide.finNFe == TpcnFinalidadeNFe::fnDevolucao;
    const bool aDistancia = ide.indPres == TpcnPresencaComprador::pcInternet
                            || ide.indPres == TpcnPresencaComprador::pcTeleatendimento;
    const bool pedeRastro = prod.rastro.Count() == 0 && !finalidadeSemRastro && !aDistancia
                            && !cfopsSemRastro.contains(prod.CFOP)
                            && ide.tpNF == TpcnTipoNFe::tnSaida;
    for (const TMedCollectionItem &med : prod.med)
        regra(!med.cProdANVISA.isEmpty() && pedeRastro,
              u"873-Rejeição: Operação com medicamentos e não informado os campos de "
              "rastreabilidade [nItem: "_s
                  + pItemFim);
    const bool percentuaisGLP =
        comb.pGLP.escalado() > 0 || comb.pGNn.escalado() > 0 || comb.pGNi.escalado() > 0;
    regra(!glp && percentuaisGLP,
          u"461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para "
          "produto diferente de GLP [nItem: "_s
              + pItemFim);
    regra(glp && comb.pGLP.escalado() + comb.pGNn.escalado() + comb.pGNi.escalado() != 100 * 10000,
          u"855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi "
          "diferente de 100 [nItem: "_s
              + pItemFim);
}

void TVerificacao::acumula(const TDetCollectionItem &pItem)
{
    const TProd &prod = pItem.Prod;
    const TImposto &imposto = pItem.Imposto;
    const TICMS &icms = imposto.ICMS;
    const bool servico = prod.NCM.trimmed() == u"00"_s || preenchido(imposto.ISSQN.cListServ);
    if (prod.IndTot == TpcnIndicadorTotal::itSomaTotalNFe) {
        m_vBC += icms.vBC.escalado();
        m_vICMS += icms.vICMS.escalado();
        m_vBCST += icms.vBCST.escalado();
        m_vICMSST += icms.vICMSST.escalado();
        m_vFCP += icms.vFCP.escalado();
        m_vFCPST += icms.vFCPST.escalado();
        m_vFCPSTRet += icms.vFCPSTRet.escalado();
        m_vICMSMonoReten += icms.vICMSMonoReten.escalado();
        if (imposto.PISST.indSomaPISST == TIndSomaPISST::ispPISSTCompoe)
            m_vPISST += imposto.PISST.vPIS.escalado();
        if (imposto.COFINSST.indSomaCOFINSST == TIndSomaCOFINSST::iscCOFINSSTCompoe)
            m_vCOFINSST += imposto.COFINSST.vCOFINS.escalado();
        if (!servico || m_nfe.Ide.finNFe == TpcnFinalidadeNFe::fnAjuste)
            m_vProd += prod.vProd.escalado();
    }
    m_vFrete += prod.vFrete.escalado();
    m_vSeg += prod.vSeg.escalado();
    m_vOutro += prod.vOutro.escalado();
    m_vDesc += prod.vDesc.escalado();
    m_vII += imposto.II.vII.escalado();
    m_vIPI += imposto.IPI.vIPI.escalado();
    m_vIPIDevol += pItem.vIPIDevol.escalado();
    m_vICMSDeson += icms.vICMSDeson.escalado();
    m_vTotTrib += imposto.vTotTrib.escalado();
    (servico ? m_vPISServicos : m_vPISProdutos) += imposto.PIS.vPIS.escalado();
    (servico ? m_vCOFINSServicos : m_vCOFINSProdutos) += imposto.COFINS.vCOFINS.escalado();
    m_faturamentoDireto |= prod.veicProd.tpOP == TpcnTipoOperacao::toFaturamentoDireto;
    m_importacao |= prod.CFOP.startsWith(u'3');
    m_ufConsumoDiferente |= m_versao4 && !prod.comb.UFcons.isEmpty()
                            && prod.comb.UFcons != m_nfe.Emit.EnderEmit.UF;
}

void TVerificacao::totais()
{
    const TICMSTot &tot = m_nfe.Total.ICMSTot;
    const TISSQNtot &totISSQN = m_nfe.Total.ISSQNtot;
    const TIde &ide = m_nfe.Ide;
    const QString &ufEmitente = m_nfe.Emit.EnderEmit.UF;
    regra(!m_ufConsumoDiferente && ide.idDest == TpcnDestinoOperacao::doInterestadual
              && m_nfe.Dest.EnderDest.UF == ufEmitente && m_nfe.Dest.CNPJCPF != m_nfe.Emit.CNPJCPF
              && m_nfe.Entrega.UF == ufEmitente,
          u"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"_s);
    const auto difere = [this](qint64 pSoma, const Currency &pTotal, const QString &pMensagem) {
        regra(pSoma != pTotal.escalado(), pMensagem);
    };
    difere(m_vBC, tot.vBC, u"531-Rejeição: Total da BC ICMS difere do somatório dos itens"_s);
    difere(m_vICMS, tot.vICMS, u"532-Rejeição: Total do ICMS difere do somatório dos itens"_s);
    difere(m_vICMSDeson, tot.vICMSDeson,
           u"795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"_s);
    difere(m_vBCST, tot.vBCST, u"533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"_s);
    difere(m_vICMSST, tot.vST, u"534-Rejeição: Total do ICMS-ST difere do somatório dos itens"_s);
    regra(DiferemAlemDaTolerancia(m_vProd / 10000.0, tot.vProd.paraDouble(), toleranciaTotal),
          u"564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"_s);
    difere(m_vFrete, tot.vFrete, u"535-Rejeição: Total do Frete difere do somatório dos itens"_s);
    difere(m_vSeg, tot.vSeg, u"536-Rejeição: Total do Seguro difere do somatório dos itens"_s);
    difere(m_vDesc, tot.vDesc, u"537-Rejeição: Total do Desconto difere do somatório dos itens"_s);
    difere(m_vII, tot.vII, u"601-Rejeição: Total do II difere do somatório dos itens"_s);
    difere(m_vIPI, tot.vIPI, u"538-Rejeição: Total do IPI difere do somatório dos itens"_s);
    difere(m_vPISProdutos, tot.vPIS,
           u"602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"_s);
    difere(m_vCOFINSProdutos, tot.vCOFINS,
           u"603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"_s);
    difere(m_vOutro, tot.vOutro, u"604-Rejeição: Total do vOutro difere do somatório dos itens"_s);
    difere(m_vPISServicos, totISSQN.vPIS,
           u"608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"_s);
    difere(m_vCOFINSServicos, totISSQN.vCOFINS,
           u"609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN"_s);
    difere(m_vFCP, tot.vFCP, u"861-Rejeição: Total do FCP difere do somatório dos itens"_s);
    if (ide.modelo == 55) {
        difere(m_vFCPST, tot.vFCPST,
               u"862-Rejeição: Total do FCP ST difere do somatório dos itens"_s);
        difere(m_vFCPSTRet, tot.vFCPSTRet,
               u"859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária "
               "difere do somatório dos itens"_s);
        difere(m_vIPIDevol, tot.vIPIDevol,
               u"863-Rejeição: Total do IPI devolvido difere do somatório dos itens"_s);
    }
    qint64 calculado = m_vProd + m_vFrete + m_vSeg + m_vOutro + m_vII + m_vIPI
                       + totISSQN.vServ.escalado() + m_vPISST + m_vCOFINSST
                       - (m_vDesc + m_vICMSDeson);
    if (!m_faturamentoDireto)
        calculado += m_vICMSST + m_vFCPST + m_vICMSMonoReten + m_vIPIDevol;
    const double vNF = tot.vNF.paraDouble();
    regra(!m_importacao && DiferemAlemDaTolerancia(calculado / 10000.0, vNF, toleranciaTotal)
              && DiferemAlemDaTolerancia((calculado + m_vICMSDeson) / 10000.0, vNF,
                                         toleranciaTotal),
          u"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da "
          "NF."_s);
    difere(m_vTotTrib, tot.vTotTrib,
           u"685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"_s);
}

void TVerificacao::pagamentos()
{
    const TpcnFinalidadeNFe finalidade = m_nfe.Ide.finNFe;
    const qint64 vNF = m_nfe.Total.ICMSTot.vNF.escalado();
    const qint64 troco = m_nfe.pag.vTroco.escalado();
    qint64 pago = 0;
    bool semPagamento = false;
    for (const TpagCollectionItem &pag : m_nfe.pag) {
        pago += pag.vPag.escalado();
        semPagamento |= pag.tPag == TpcnFormaPagamento::fpSemPagamento;
    }
    regra(m_nfce && !m_versao4 && pago != vNF,
          u"767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal"_s);
    const bool normalOuComplementar = finalidade == TpcnFinalidadeNFe::fnNormal
                                      || finalidade == TpcnFinalidadeNFe::fnComplementar;
    if (m_versao4 && normalOuComplementar) {
        regra(m_nfce && semPagamento,
              u"899-Rejeição: Informado incorretamente o campo meio de pagamento"_s);
        regra(m_nfce && vNF > pago, u"865-Rejeição: Total dos pagamentos menor que o total da nota"_s);
        regra(troco == 0 && pago > vNF,
              u"866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for "
              "maior que o total da nota"_s);
        regra(troco > 0 && vNF != pago - troco, u"869-Rejeição: Valor do troco incorreto"_s);
    }
    if (m_versao4 && finalidade == TpcnFinalidadeNFe::fnDevolucao)
        for (const TpagCollectionItem &pag : m_nfe.pag)
            regra(pag.tPag != TpcnFormaPagamento::fpSemPagamento,
                  u"871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem "
                  "Pagamento"_s);
}

} // namespace

bool DiferemAlemDaTolerancia(double pValor1, double pValor2, double pTolerancia)
{
    // std::round rounds halves away from zero
    const double diferenca = std::round(std::abs(pValor1 - pValor2) * 1e9) / 1e9;
    return diferenca > pTolerancia;
}

QString ErrosRegrasNegocios(const TNFe &pNFe, const TContextoRegrasNegocios &pContexto)
{
    return TVerificacao(pNFe, pContexto).executa();
}
