#pragma once
// Writing of an NF-e or NFC-e document (layouts 2.00 to 4.00) as the XML of the published layout,
// with its QR-code group, signature skeleton and authorisation protocol. Bad fields never stop
// the run: they become alert lines and the XML is written in full.
#include "core/xml/pcnGerador.h"
#include "fiscal/nfe/component/RUDiDFeConfiguracoes.h"
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

class TNFe;
class TEndereco;
class TLocal;
class TDetCollectionItem;
class TProd;
class TICMS;
class Currency;
struct TFormaContribuicao;
struct TFormaContribuicaoST;

enum class TpcnTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };

/// The options of the NF-e writer (apart from the generator's own).
class TNFeWOpcoes
{
public:
    bool GerarTagIPIparaNaoTributado() const { return true; }
    bool ValidarInscricoes() const { return false; }
    bool ValidarListaServicos() const { return false; }
    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false;
    TpcnTagAssinatura GerarTagAssinatura = TpcnTagAssinatura::taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
};

class TNFeW
{
public:
    explicit TNFeW(TNFe &AOwner);

    TGerador Gerador;
    TNFe *NFe; // not owned
    TNFeWOpcoes Opcoes;
    int IdCSRT = 0;
    QString CSRT; // only feeds hashCSRT: never written, logged or shown
    TpcnVersaoDF VersaoDF = TpcnVersaoDF::ve400;
    TpcnModeloDF ModeloDF = TpcnModeloDF::moNFe;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
    TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
    /// The time-zone setting of this writer's runs (each writer its own, so runs may overlap).
    TTimeZoneModoDeteccao TimeZoneModo = TTimeZoneModoDeteccao::tzSistema;
    QString TimeZone; // "-03:00", with tzManual

    /// Writes the document into Gerador.ArquivoFormatoXML (and the TXT form when asked); true
    /// when no alert was recorded. Writes the Id, cDV and cNF (a drawn code) into the document.
    bool GerarXml();
    /// The digits of the Id followed by "-nfe.xml".
    QString ObterNomeArquivo() const;

private:
    void campo(TpcnTipoCampo pTipo, const char *pID, const char *pTag, int pMin, int pMax,
               int pOcorrencias, const QVariant &pValor, const char *pDescricao = "",
               bool pParse = true);
    void grupo(const QString &pTag, const char *pID = "");
    void alerta(const char *pID, const char *pTag, const char *pDescricao, const QString &pMsg);
    void alertaOcorrencias(const char *pID, const char *pTag, const char *pDescricao, int pMaximo);
    QString dataHoraComFuso(const QDateTime &pDataHora) const;
    QString fuso(const QDateTime &pMomento) const;
    int tamP() const { return m_usarDe4 ? 7 : 5; }
    bool forcar(TForcarGeracaoTag pOpcao) const;

    void GerarInfNFe();
    void GerarIde();
    void GerarNFref();
    void GerarEmit();
    void GerarEndereco(const TEndereco &pEndereco, bool pEmitente, int cPais);
    void GerarAvulsa();
    void GerarDest();
    void GerarLocal(const TLocal &pLocal, bool pRetirada);
    void GerarautXML();
    void GerarDet();
    void GerarDetProd(const TDetCollectionItem &pItem, int pIndice);
    void GerarDetProdDI(const TDetCollectionItem &pItem);
    void GerarDetProdExport(const TDetCollectionItem &pItem);
    void GerarDetProdVeiculo(const TProd &pProd);
    void GerarDetProdMed(const TProd &pProd);
    void GerarDetProdArma(const TProd &pProd);
    void GerarDetProdComb(const TProd &pProd);
    void GerarDetImposto(int pIndice);
    void GerarICMS(const TICMS &pICMS);
    void GerarICMSNormal(const TICMS &pICMS);
    void GerarICMSSN(const TICMS &pICMS);
    void GerarICMSMono(const TICMS &pICMS);
    bool efetivo(const TICMS &pICMS) const;
    void GerarICMSSTProprio(const TICMS &pICMS, bool pMVADuasCasas);
    void GerarFCPST(const TICMS &pICMS, int pOcorrencia);
    void GerarICMSEfetivo(const TICMS &pICMS);
    void GerarICMSRetido(const TICMS &pICMS, const char *pIdPST, const char *pIdBCFCPSTRet);
    void GerarIPI(int pIndice);
    void GerarII(const TDetCollectionItem &pItem);
    void GerarPIS(const TDetCollectionItem &pItem);
    void GerarPISST(const TDetCollectionItem &pItem);
    void GerarCOFINS(const TDetCollectionItem &pItem);
    void GerarCOFINSST(const TDetCollectionItem &pItem);
    void GerarContribuicao(const TFormaContribuicao &pForma, const QString &pCST,
                           const Currency &pBC, const Currency &pAliquota, const Currency &pValor,
                           const Currency &pQuantidade, const Currency &pValorAliquota);
    void GerarContribuicaoST(const TFormaContribuicaoST &pForma, const Currency &pBC,
                             const Currency &pAliquota, const Currency &pQuantidade,
                             const Currency &pValorAliquota, const Currency &pValor,
                             const QString &pIndicador);
    void GerarISSQN(const TDetCollectionItem &pItem);
    void GerarICMSUFDest(const TDetCollectionItem &pItem);
    void GerarImpostoDevol(const TDetCollectionItem &pItem);
    void GerarObsItem(const TDetCollectionItem &pItem);
    void GerarTotal();
    void GerarTransp();
    void GerarCobr();
    void GerarPag();
    void GerarInfIntermed();
    void GerarInfAdic();
    void GerarExporta();
    void GerarCompra();
    void GerarCana();
    void GerarInfRespTec();
    void GerarAgropecuario();
    void GerarInfNFeSupl();
    void GerarProtocolo();

    bool m_usarDe4 = false;
    TpcnTipoCampo m_valor4ou2 = TpcnTipoCampo::tcDe2;
    TpcnTipoCampo m_valor10ou4 = TpcnTipoCampo::tcDe10;
    QString m_versao;
    QString m_chave;
    double m_versaoNum = 0;
};
