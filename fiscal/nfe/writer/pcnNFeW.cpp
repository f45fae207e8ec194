#include "fiscal/nfe/writer/pcnNFeW.h"

#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"
#include "fiscal/nfe/reader/pcnNFeR.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RUDiDFeUtil;
using namespace pcnConversao;
using namespace pcnConversaoNFe;

namespace {

const QString nameSpaceNFe = u"http://www.portalfiscal.inf.br/nfe"_s;
const QString conteudoInvalido = u"Conteúdo inválido"_s;
const QString nomeHomologacaoDest = u"NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s;
const QString nomeHomologacaoProd =
    u"NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s;

double v(const Currency &pValor)
{
    return pValor.paraDouble();
}

bool positivo(std::initializer_list<Currency> pValores)
{
    for (const Currency &valor : pValores)
        if (valor.escalado() > 0)
            return true;
    return false;
}

bool zerado(std::initializer_list<Currency> pValores)
{
    for (const Currency &valor : pValores)
        if (valor.escalado() != 0)
            return false;
    return true;
}

QString digitos(const QString &pTexto)
{
    QString resultado;
    for (const QChar c : pTexto)
        if (c.isDigit())
            resultado += c;
    return resultado;
}

bool dataZero(const QDateTime &pDataHora)
{
    return !pDataHora.isValid() || pDataHora.date() <= QDate(1899, 12, 30);
}

// The message of the GTIN check, empty for a valid code.
QString mensagemGTIN(const QString &pCodigo)
{
    for (const QChar c : pCodigo)
        if (!c.isDigit())
            return u"Código GTIN inválido, o código GTIN deve conter somente números."_s;
    if (pCodigo.size() != 8 && pCodigo.size() != 12 && pCodigo.size() != 13 && pCodigo.size() != 14)
        return u"Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."_s;
    int soma = 0;
    int peso = 3;
    for (qsizetype i = pCodigo.size() - 2; i >= 0; --i) {
        soma += pCodigo[i].digitValue() * peso;
        peso = peso == 3 ? 1 : 3;
    }
    const int digito = (10 - soma % 10) % 10;
    return digito == pCodigo.back().digitValue() ? QString() : u"Código GTIN inválido."_s;
}

} // namespace

TNFeW::TNFeW(TNFe &AOwner)
    : NFe(&AOwner)
{
    Gerador.FIgnorarTagNivel = u"|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|"_s;
    Gerador.Opcoes.QuebraLinha = u"|"_s;
}

void TNFeW::campo(TpcnTipoCampo pTipo, const char *pID, const char *pTag, int pMin, int pMax,
                  int pOcorrencias, const QVariant &pValor, const char *pDescricao, bool pParse)
{
    Gerador.wCampo(pTipo, QString::fromLatin1(pID), QString::fromLatin1(pTag), pMin, pMax,
                   pOcorrencias, pValor, QString::fromUtf8(pDescricao), pParse);
}

void TNFeW::grupo(const QString &pTag, const char *pID)
{
    Gerador.wGrupo(pTag, QString::fromLatin1(pID));
}

void TNFeW::alerta(const char *pID, const char *pTag, const char *pDescricao, const QString &pMsg)
{
    Gerador.wAlerta(QString::fromLatin1(pID), QString::fromLatin1(pTag),
                    QString::fromUtf8(pDescricao), pMsg);
}

void TNFeW::alertaOcorrencias(const char *pID, const char *pTag, const char *pDescricao,
                              int pMaximo)
{
    alerta(pID, pTag, pDescricao,
           u"Número de ocorrências maior que o máximo permitido - Máximo "_s
               + QString::number(pMaximo));
}

QString TNFeW::fuso(const QDateTime &pMomento) const
{
    switch (TimeZoneModo) {
    case TTimeZoneModoDeteccao::tzManual:
        return TimeZone;
    case TTimeZoneModoDeteccao::tzPCN:
        return FusoHorarioDaUF(NFe->Ide.cUF, pMomento);
    case TTimeZoneModoDeteccao::tzSistema:
        break;
    }
    const int segundos = QTimeZone::systemTimeZone().offsetFromUtc(pMomento);
    const int minutos = std::abs(segundos) / 60;
    return u"%1%2:%3"_s.arg(QChar(segundos < 0 ? u'-' : u'+'))
        .arg(minutos / 60, 2, 10, QChar(u'0'))
        .arg(minutos % 60, 2, 10, QChar(u'0'));
}

QString TNFeW::dataHoraComFuso(const QDateTime &pDataHora) const
{
    if (dataZero(pDataHora))
        return {};
    return pDataHora.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s) + fuso(pDataHora);
}

bool TNFeW::forcar(TForcarGeracaoTag pOpcao) const
{
    switch (pOpcao) {
    case TForcarGeracaoTag::fgtSempre:
        return true;
    case TForcarGeracaoTag::fgtSomenteProducao:
        return NFe->Ide.tpAmb == TpcnTipoAmbiente::taProducao;
    case TForcarGeracaoTag::fgtSomenteHomologacao:
        return NFe->Ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
    case TForcarGeracaoTag::fgtNunca:
        break;
    }
    return false;
}

QString TNFeW::ObterNomeArquivo() const
{
    return digitos(NFe->infNFe.ID) + u"-nfe.xml"_s;
}

bool TNFeW::GerarXml()
{
    TNFe &nfe = *NFe;
    Gerador.ListaDeAlertas.clear();
    m_versaoNum = nfe.infNFe.Versao;
    m_versao = QString::number(nfe.infNFe.Versao, 'f', 2);
    m_usarDe4 = nfe.infNFe.Versao >= 3.10;
    m_valor4ou2 = m_usarDe4 ? TpcnTipoCampo::tcDe4 : TpcnTipoCampo::tcDe2;
    m_valor10ou4 = nfe.infNFe.Versao < 2.00 ? TpcnTipoCampo::tcDe4 : TpcnTipoCampo::tcDe10;

    const QString emitente = nfe.Avulsa.CNPJ.isEmpty() ? nfe.Emit.CNPJCPF : nfe.Avulsa.CNPJ;
    m_chave = MontarChaveAcesso(nfe.Ide.cUF, nfe.Ide.dEmi.date(), digitos(emitente),
                                nfe.Ide.modelo, nfe.Ide.serie, nfe.Ide.nNF,
                                TipoEmissaoToStr(nfe.Ide.tpEmis).toInt(), nfe.Ide.cNF);
    nfe.infNFe.ID = u"NFe"_s + m_chave;
    nfe.Ide.cDV = DigitoDaChave(m_chave);
    nfe.Ide.cNF = ExtraiCodigoNumericoChave(m_chave);

    Gerador.LayoutArquivoTXT.clear();
    if (Opcoes.GerarTXTSimultaneamente)
        Gerador.LayoutArquivoTXT =
            MontarLayoutTXT(m_versao).split(u"\n\r"_s, Qt::SkipEmptyParts);
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();

    const QString atributoVersao = u"versao=\""_s + m_versao + u'"';
    const bool comProtocolo = !nfe.procNFe.nProt.isEmpty();
    if (comProtocolo)
        Gerador.wGrupo(u"nfeProc "_s + atributoVersao + u" xmlns=\""_s + nameSpaceNFe + u'"');
    Gerador.wGrupo(u"NFe xmlns=\""_s + nameSpaceNFe + u'"');
    Gerador.wGrupo(u"infNFe "_s + atributoVersao + u" Id=\""_s + nfe.infNFe.ID + u'"');
    GerarInfNFe();
    Gerador.wGrupo(u"/infNFe"_s);
    GerarInfNFeSupl();

    const TSignature &assinatura = nfe.signature;
    const bool preenchidos = !assinatura.DigestValue.isEmpty()
                             && !assinatura.SignatureValue.isEmpty()
                             && !assinatura.X509Certificate.isEmpty();
    const bool vazios = assinatura.DigestValue.isEmpty() && assinatura.SignatureValue.isEmpty()
                        && assinatura.X509Certificate.isEmpty();
    const bool comAssinatura =
        Opcoes.GerarTagAssinatura == TpcnTagAssinatura::taSempre
        || (Opcoes.GerarTagAssinatura == TpcnTagAssinatura::taSomenteSeAssinada && preenchidos)
        || (Opcoes.GerarTagAssinatura == TpcnTagAssinatura::taSomenteParaNaoAssinada && vazios);
    if (comAssinatura) {
        nfe.signature.URI = u"#NFe"_s + digitos(nfe.infNFe.ID);
        nfe.signature.Gerador.ArquivoFormatoXML.clear();
        nfe.signature.Gerador.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
        nfe.signature.GerarXML();
        Gerador.ArquivoFormatoXML += nfe.signature.Gerador.ArquivoFormatoXML;
    }
    Gerador.wGrupo(u"/NFe"_s);
    if (comProtocolo) {
        GerarProtocolo();
        Gerador.wGrupo(u"/nfeProc"_s);
    }
    Gerador.gtAjustarRegistros(nfe.infNFe.ID);
    return Gerador.ListaDeAlertas.isEmpty();
}

void TNFeW::GerarProtocolo()
{
    const TProcNFe &p = NFe->procNFe;
    const auto elemento = [](const QString &pTag, const QString &pValor) {
        return u'<' + pTag + u'>' + pValor + u"</"_s + pTag + u'>';
    };
    const QString recebimento =
        p.dhRecbto.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s) + (m_usarDe4 ? fuso(p.dhRecbto) : QString());
    QString texto = u"<protNFe versao=\""_s + m_versao + u"\"><infProt>"_s
                    + elemento(u"tpAmb"_s, TipoAmbienteToStr(p.tpAmb))
                    + elemento(u"verAplic"_s, p.verAplic) + elemento(u"chNFe"_s, p.chNFe)
                    + elemento(u"dhRecbto"_s, recebimento) + elemento(u"nProt"_s, p.nProt)
                    + elemento(u"digVal"_s, p.digVal)
                    + elemento(u"cStat"_s, QString::number(p.cStat))
                    + elemento(u"xMotivo"_s, p.xMotivo);
    if (p.cMsg > 0 || !p.xMsg.isEmpty())
        texto += elemento(u"cMsg"_s, QString::number(p.cMsg)) + elemento(u"xMsg"_s, p.xMsg);
    Gerador.ArquivoFormatoXML += texto + u"</infProt></protNFe>"_s;
}

void TNFeW::GerarInfNFe()
{
    const TNFe &nfe = *NFe;
    GerarIde();
    GerarEmit();
    if (!nfe.Avulsa.CNPJ.trimmed().isEmpty())
        GerarAvulsa();
    if (!nfe.Dest.CNPJCPF.isEmpty() || !nfe.Dest.idEstrangeiro.isEmpty()
        || nfe.Dest.EnderDest.UF == u"EX"_s || nfe.Ide.modelo != 65)
        GerarDest();
    if (!nfe.Retirada.xLgr.trimmed().isEmpty())
        GerarLocal(nfe.Retirada, true);
    if (!nfe.Entrega.xLgr.trimmed().isEmpty())
        GerarLocal(nfe.Entrega, false);
    GerarautXML();
    GerarDet();
    GerarTotal();
    GerarTransp();
    GerarCobr();
    if ((m_versaoNum >= 3.00 && nfe.Ide.modelo != 55) || m_versaoNum >= 4.00)
        GerarPag();
    if (m_versaoNum >= 4.00)
        GerarInfIntermed();
    GerarInfAdic();
    GerarExporta();
    GerarCompra();
    GerarCana();
    if (m_versaoNum >= 4.00)
        GerarInfRespTec();
    GerarAgropecuario();
}

void TNFeW::GerarIde()
{
    TIde &ide = NFe->Ide;
    grupo(u"ide"_s, "B01");
    campo(TpcnTipoCampo::tcInt, "B02", "cUF", 2, 2, 1, ide.cUF, "Código IBGE da UF");
    if (!ValidaCodigoUF(ide.cUF))
        alerta("B02", "cUF", "Código IBGE da UF", conteudoInvalido);
    campo(TpcnTipoCampo::tcStr, "B03", "cNF", 8, 8, 1,
          QString::number(ExtraiCodigoNumericoChave(m_chave)).rightJustified(8, u'0'),
          "Código do Documento Fiscal");
    campo(TpcnTipoCampo::tcStr, "B04", "natOp", 1, 60, 1, ide.natOp,
          "Descrição da Natureza da Operação");
    if (m_versaoNum < 4.00)
        campo(TpcnTipoCampo::tcStr, "B05", "indPag", 1, 1, 1, IndicadorPagamentoToStr(ide.indPag),
              "Indicador da forma de pagamento");
    campo(TpcnTipoCampo::tcInt, "B06", "mod", 2, 2, 1, ide.modelo, "Modelo do Documento Fiscal");
    campo(TpcnTipoCampo::tcInt, "B07", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal");
    campo(TpcnTipoCampo::tcInt, "B08", "nNF", 1, 9, 1, ide.nNF, "Numero do Documento Fiscal");
    if (m_versaoNum < 3.00) {
        campo(TpcnTipoCampo::tcDat, "B09", "dEmi", 10, 10, 1, ide.dEmi, "Data de emissão");
        campo(TpcnTipoCampo::tcDat, "B10", "dSaiEnt", 10, 10, 0, ide.dSaiEnt,
              "Data de saída ou entrada da mercadoria/produto");
        if (!dataZero(ide.dSaiEnt))
            campo(TpcnTipoCampo::tcHor, "B10a", "hSaiEnt", 8, 8, 0, ide.hSaiEnt,
                  "Hora de saída ou entrada da mercadoria/produto");
    } else {
        campo(TpcnTipoCampo::tcStr, "B09", "dhEmi", 25, 25, 1, dataHoraComFuso(ide.dEmi),
              "Data de emissão");
        if (ide.modelo == 55 && !dataZero(ide.dSaiEnt))
            campo(TpcnTipoCampo::tcStr, "B10", "dhSaiEnt", 25, 25, 0,
                  dataHoraComFuso(ide.dSaiEnt), "Data de saída ou entrada da mercadoria/produto");
    }
    campo(TpcnTipoCampo::tcStr, "B11", "tpNF", 1, 1, 1, TipoNFeToStr(ide.tpNF),
          "Tipo do Documento Fiscal");
    if (m_versaoNum >= 3.00)
        campo(TpcnTipoCampo::tcStr, "B11a", "idDest", 1, 1, 1, DestinoOperacaoToStr(ide.idDest),
              "Destino da Operação");
    campo(TpcnTipoCampo::tcInt, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, "Código do Município FG");
    if (!ValidaCodigoMunicipio(ide.cMunFG))
        alerta("B12", "cMunFG", "Código do Município FG", conteudoInvalido);
    if (m_versaoNum < 3.00) {
        GerarNFref();
        Gerador.IDNivel = u"B01"_s;
    }
    campo(TpcnTipoCampo::tcStr, "B21", "tpImp", 1, 1, 1, TipoImpressaoToStr(ide.tpImp),
          "Formato de Impressão do Documento Auxiliar");
    campo(TpcnTipoCampo::tcStr, "B22", "tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis),
          "Tipo de Emissão");
    campo(TpcnTipoCampo::tcInt, "B23", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador");
    campo(TpcnTipoCampo::tcStr, "B24", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb),
          "Identificação do Ambiente");
    campo(TpcnTipoCampo::tcStr, "B25", "finNFe", 1, 1, 1, FinalidadeNFeToStr(ide.finNFe),
          "Finalidade de emissão da NFe");
    if (m_versaoNum >= 3.00) {
        campo(TpcnTipoCampo::tcStr, "B25a", "indFinal", 1, 1, 1,
              ConsumidorFinalToStr(ide.indFinal), "Indicador de Operação com Consumidor Final");
        campo(TpcnTipoCampo::tcStr, "B25b", "indPres", 1, 1, 1,
              PresencaCompradorToStr(ide.indPres), "Indicador de Presença do Consumidor Final");
    }
    if (m_versaoNum >= 4.00)
        campo(TpcnTipoCampo::tcStr, "B25b", "indIntermed", 1, 1, 0,
              indIntermedToStr(ide.indIntermed), "Indicador de Intermediador/marketplace");
    campo(TpcnTipoCampo::tcStr, "B26", "procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
          "Processo de emissão do DF-e");
    campo(TpcnTipoCampo::tcStr, "B27", "verProc", 1, 20, 1, ide.verProc,
          "Versão do processo de emissão");
    if (!dataZero(ide.dhCont) || !ide.xJust.isEmpty()) {
        if (m_versaoNum < 3.00)
            campo(TpcnTipoCampo::tcStr, "B28", "dhCont", 19, 19, 1,
                  ide.dhCont.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s),
                  "Data e Hora da entrada em contingência");
        else
            campo(TpcnTipoCampo::tcStr, "B28", "dhCont", 25, 25, 1, dataHoraComFuso(ide.dhCont),
                  "Data e Hora da entrada em contingência");
        campo(TpcnTipoCampo::tcStr, "B29", "xJust", 1, 256, 1, ide.xJust,
              "Justificativa da entrada em contingência");
    }
    if (m_versaoNum >= 3.00)
        GerarNFref();
    grupo(u"/ide"_s);
}

void TNFeW::GerarNFref()
{
    const TNFrefCollection &referencias = NFe->Ide.NFref;
    for (const TNFrefCollectionItem &ref : referencias) {
        grupo(u"NFref"_s, "B12a");
        if (!ref.refNFe.isEmpty()) {
            campo(TpcnTipoCampo::tcEsp, "B13", "refNFe", 44, 44, 1, digitos(ref.refNFe),
                  "Chave de acesso das NF-e referenciadas");
            if (!ValidaChaveAcessoDFe(ref.refNFe))
                alerta("B13", "refNFe", "Chave de acesso das NF-e referenciadas",
                       conteudoInvalido);
        } else if (!ref.refNFeSig.isEmpty()) {
            campo(TpcnTipoCampo::tcEsp, "B13", "refNFeSig", 44, 44, 1, digitos(ref.refNFeSig),
                  "Chave de acesso das NF-e referenciadas");
        }
        if (ref.RefNF.nNF > 0) {
            grupo(u"refNF"_s, "B14");
            campo(TpcnTipoCampo::tcInt, "B15", "cUF", 2, 2, 1, ref.RefNF.cUF, "Código IBGE da UF");
            if (!ValidaCodigoUF(ref.RefNF.cUF))
                alerta("B15", "cUF", "Código IBGE da UF", conteudoInvalido);
            campo(TpcnTipoCampo::tcEsp, "B16", "AAMM", 4, 4, 1, ref.RefNF.AAMM, "Ano e Mês");
            if (!ValidaAAMM(ref.RefNF.AAMM))
                alerta("B16", "AAMM", "Ano e Mês", u"Periodo inválido"_s);
            Gerador.wCampoCNPJ(u"B17"_s, ref.RefNF.CNPJ, 1058, true);
            campo(TpcnTipoCampo::tcInt, "B18", "mod", 2, 2, 1, ref.RefNF.modelo,
                  "Modelo do Documento Fiscal");
            if (!ModeloReferenciadoValido(ref.RefNF.modelo, m_versaoNum))
                alerta("B18", "mod", "Modelo do Documento Fiscal",
                       u"Modelo de documento inválido"_s);
            campo(TpcnTipoCampo::tcInt, "B19", "serie", 1, 3, 1, ref.RefNF.serie,
                  "Série do Documento Fiscal");
            campo(TpcnTipoCampo::tcInt, "B20", "nNF", 1, 9, 1, ref.RefNF.nNF,
                  "Numero do Documento Fiscal");
            grupo(u"/refNF"_s);
        }
        if (ref.RefNFP.nNF > 0) {
            grupo(u"refNFP"_s, "B20a");
            campo(TpcnTipoCampo::tcInt, "B20b", "cUF", 2, 2, 1, ref.RefNFP.cUF,
                  "Código IBGE da UF");
            if (!ValidaCodigoUF(ref.RefNFP.cUF))
                alerta("B20b", "cUF", "Código IBGE da UF", conteudoInvalido);
            campo(TpcnTipoCampo::tcEsp, "B20c", "AAMM", 4, 4, 1, ref.RefNFP.AAMM, "Ano e Mês");
            if (!ValidaAAMM(ref.RefNFP.AAMM))
                alerta("B20c", "AAMM", "Ano e Mês", u"Periodo inválido"_s);
            Gerador.wCampoCNPJCPF(u"B20d"_s, u"B20e"_s, ref.RefNFP.CNPJCPF, true, true);
            campo(TpcnTipoCampo::tcStr, "B20f", "IE", 1, 14, 1, ref.RefNFP.IE,
                  "Inscrição Estadual");
            campo(TpcnTipoCampo::tcInt, "B20f", "mod", 2, 2, 1, ref.RefNFP.modelo.toInt(),
                  "Modelo do Documento Fiscal");
            campo(TpcnTipoCampo::tcInt, "B20g", "serie", 1, 3, 1, ref.RefNFP.serie,
                  "Série do Documento Fiscal");
            campo(TpcnTipoCampo::tcInt, "B20h", "nNF", 1, 9, 1, ref.RefNFP.nNF,
                  "Numero do Documento Fiscal");
            grupo(u"/refNFP"_s);
        }
        if (!ref.refCTe.isEmpty()) {
            campo(TpcnTipoCampo::tcEsp, "B20i", "refCTe", 44, 44, 1, digitos(ref.refCTe),
                  "Chave de acesso do CT-e referenciado");
            if (!ValidaChaveAcessoDFe(ref.refCTe))
                alerta("B20i", "refCTe", "Chave de acesso do CT-e referenciado",
                       conteudoInvalido);
        }
        if (!ref.RefECF.nCOO.isEmpty()) {
            grupo(u"refECF"_s, "B20j");
            campo(TpcnTipoCampo::tcStr, "B20k", "mod", 2, 2, 1, ECFModRefToStr(ref.RefECF.modelo),
                  "Modelo do Documento Fiscal");
            campo(TpcnTipoCampo::tcInt, "B20l", "nECF", 3, 3, 1, ref.RefECF.nECF.toInt(),
                  "Número de ordem seqüencial do ECF");
            campo(TpcnTipoCampo::tcInt, "B20m", "nCOO", 6, 6, 1, ref.RefECF.nCOO.toInt(),
                  "Número do Contador de Ordem de Operação - COO");
            grupo(u"/refECF"_s);
        }
        grupo(u"/NFref"_s);
    }
    if (referencias.Count() > 999)
        alertaOcorrencias("B12a", "NFref", "Quantidade de Documento Fiscal", 999);
}

void TNFeW::GerarEmit()
{
    const TEmit &emitente = NFe->Emit;
    grupo(u"emit"_s, "C01");
    Gerador.wCampoCNPJCPF(u"C02"_s, u"C02a"_s, emitente.CNPJCPF, true, true);
    campo(TpcnTipoCampo::tcStr, "C03", "xNome", 2, 60, 1, emitente.xNome, "Razão social ou Nome");
    campo(TpcnTipoCampo::tcStr, "C04", "xFant", 1, 60, 0, emitente.xFant, "Nome fantasia");
    GerarEndereco(emitente.EnderEmit, true, 1058);
    Gerador.IDNivel = u"C01"_s;
    campo(TpcnTipoCampo::tcStr, "C17", "IE", 0, 14, 1,
          emitente.IE == u"ISENTO"_s ? emitente.IE : digitos(emitente.IE), "Inscrição Estadual");
    campo(TpcnTipoCampo::tcStr, "C18", "IEST", 2, 14, 0, emitente.IEST,
          "Inscrição Estadual do Substituto tributário");
    campo(TpcnTipoCampo::tcStr, "C19", "IM", 1, 15, 0, emitente.IM, "Inscrição Municipal");
    if (!emitente.IM.isEmpty())
        campo(TpcnTipoCampo::tcStr, "C20", "CNAE", 7, 7, 0, emitente.CNAE,
              "Classificação Nacional de Atividades Econômicas");
    if (m_versaoNum >= 2.00)
        campo(TpcnTipoCampo::tcStr, "C21", "CRT", 1, 1, 1, CRTToStr(emitente.CRT),
              "Código de Regime Tributário");
    grupo(u"/emit"_s);
}

// The municipality as written: abroad always "EXTERIOR" in "EX".
struct TMunicipioAjustado
{
    int cMun;
    QString xMun;
    QString UF;
};

// A missing country counts as Brazil: the pickup place takes the issuer's country, which the
// document often leaves empty since the issuer is always written as Brazilian. With pNormatizar a
// missing code or name comes from the municipality table; an unknown code leaves the name empty,
// which the generator then alerts, as the writer never raises for content.
static TMunicipioAjustado ajustaMunicipio(int pCodigo, const QString &pNome, const QString &pUF,
                                          int pPais, bool pNormatizar, const QString &pArquivo)
{
    if (pPais != 1058 && pPais != 0)
        return {9999999, u"EXTERIOR"_s, u"EX"_s};
    TMunicipioAjustado resultado{pCodigo, pNome, pUF};
    if (!pNormatizar)
        return resultado;
    if (resultado.cMun == 0 && resultado.xMun != u"EXTERIOR"_s) {
        resultado.cMun = BuscarCodigoMunicipio(pNome, pUF, pArquivo);
    } else if (resultado.xMun.isEmpty() && resultado.cMun != 9999999) {
        QString uf;
        QString nome;
        BuscarMunicipioPorCodigo(resultado.cMun, uf, nome, pArquivo);
        resultado.UF = uf;
        resultado.xMun = nome;
    }
    return resultado;
}

void TNFeW::GerarEndereco(const TEndereco &pEndereco, bool pEmitente, int cPais)
{
    const TMunicipioAjustado municipio =
        ajustaMunicipio(pEndereco.cMun, pEndereco.xMun, pEndereco.UF, cPais,
                        Opcoes.NormatizarMunicipios, Opcoes.PathArquivoMunicipios);
    if (pEmitente) {
        grupo(u"enderEmit"_s, "C05");
        campo(TpcnTipoCampo::tcStr, "C06", "xLgr", 2, 60, 1, pEndereco.xLgr, "Logradouro");
        campo(TpcnTipoCampo::tcStr, "C07", "nro", 1, 60, 1, pEndereco.nro, "Número do Logradouro");
        campo(TpcnTipoCampo::tcStr, "C08", "xCpl", 1, 60, 0, pEndereco.xCpl, "Complemento");
        campo(TpcnTipoCampo::tcStr, "C09", "xBairro", 2, 60, 1, pEndereco.xBairro, "Bairro");
        campo(TpcnTipoCampo::tcInt, "C10", "cMun", 1, 7, 1, municipio.cMun,
              "Código IBGE do município");
        if (!ValidaCodigoMunicipio(municipio.cMun))
            alerta("C10", "cMun", "Código IBGE do município", conteudoInvalido);
        campo(TpcnTipoCampo::tcStr, "C11", "xMun", 2, 60, 1, municipio.xMun, "Nome do município");
        campo(TpcnTipoCampo::tcStr, "C12", "UF", 2, 2, 1, municipio.UF, "Sigla da UF");
        if (!ValidaUF(municipio.UF))
            alerta("C12", "UF", "Sigla da UF", conteudoInvalido);
        campo(TpcnTipoCampo::tcInt, "C13", "CEP", 8, 8, 1, pEndereco.CEP, "CEP");
        campo(TpcnTipoCampo::tcInt, "C14", "cPais", 4, 4, 0, 1058, "Código do País");
        campo(TpcnTipoCampo::tcStr, "C15", "xPais", 1, 60, 0, pEndereco.xPais, "Nome do País");
        campo(TpcnTipoCampo::tcStr, "C16", "fone", 6, 14, 0, digitos(pEndereco.fone), "Telefone");
        grupo(u"/enderEmit"_s);
        return;
    }
    grupo(u"enderDest"_s, "E05");
    campo(TpcnTipoCampo::tcStr, "E06", "xLgr", 2, 60, 1, pEndereco.xLgr, "Logradouro");
    campo(TpcnTipoCampo::tcStr, "E07", "nro", 1, 60, 1, pEndereco.nro, "Número do Logradouro");
    campo(TpcnTipoCampo::tcStr, "E08", "xCpl", 1, 60, 0, pEndereco.xCpl, "Complemento");
    campo(TpcnTipoCampo::tcStr, "E09", "xBairro", 1, 60, 1, pEndereco.xBairro, "Bairro");
    campo(TpcnTipoCampo::tcInt, "E10", "cMun", 1, 7, 1, municipio.cMun,
          "Código IBGE do município");
    if (!ValidaCodigoMunicipio(municipio.cMun))
        alerta("E10", "cMun", "Código IBGE do município", conteudoInvalido);
    campo(TpcnTipoCampo::tcStr, "E11", "xMun", 2, 60, 1, municipio.xMun, "Nome do município");
    campo(TpcnTipoCampo::tcStr, "E12", "UF", 2, 2, 1, municipio.UF, "Sigla da UF");
    if (!ValidaUF(municipio.UF))
        alerta("E12", "UF", "Sigla da UF", conteudoInvalido);
    campo(TpcnTipoCampo::tcInt, "E13", "CEP", 8, 8, 0, pEndereco.CEP, "CEP");
    campo(TpcnTipoCampo::tcInt, "E14", "cPais", 2, 4, 0, pEndereco.cPais, "Código do País");
    // a listed code whose check digit is wrong, or one outside the table, is refused
    if (pEndereco.cPais > 0 && ValidaCodigoPais(pEndereco.cPais) != 0)
        alerta("E14", "cPais", "Código do País", conteudoInvalido);
    campo(TpcnTipoCampo::tcStr, "E15", "xPais", 2, 60, 0, pEndereco.xPais, "Nome do País");
    campo(TpcnTipoCampo::tcStr, "E16", "fone", 6, 14, 0, digitos(pEndereco.fone), "Telefone");
    grupo(u"/enderDest"_s);
}

void TNFeW::GerarAvulsa()
{
    const TAvulsa &a = NFe->Avulsa;
    grupo(u"avulsa"_s, "D01");
    campo(TpcnTipoCampo::tcStr, "D02", "CNPJ", 14, 14, 1, a.CNPJ, "CNPJ(MF)");
    campo(TpcnTipoCampo::tcStr, "D03", "xOrgao", 1, 60, 1, a.xOrgao, "Orgão emitente");
    campo(TpcnTipoCampo::tcStr, "D04", "matr", 1, 60, 1, a.matr, "Matrícula do agente");
    campo(TpcnTipoCampo::tcStr, "D05", "xAgente", 1, 60, 1, a.xAgente, "Nome do agente");
    campo(TpcnTipoCampo::tcStr, "D06", "fone", 6, 14, 0, digitos(a.fone), "Telefone");
    campo(TpcnTipoCampo::tcStr, "D07", "UF", 2, 2, 1, a.UF, "Sigla da UF");
    if (!ValidaUF(a.UF))
        alerta("D07", "UF", "Sigla da UF", conteudoInvalido);
    campo(TpcnTipoCampo::tcStr, "D08", "nDAR", 1, 60, 0, a.nDAR,
          "Número do Documento Arrecadação de Receita");
    campo(TpcnTipoCampo::tcDat, "D09", "dEmi", 10, 10, 0, a.dEmi, "Data de emissão");
    campo(TpcnTipoCampo::tcDe2, "D10", "vDAR", 1, 15, 0, v(a.vDAR),
          "Valor total constante no Documento de arrecadação de Receita");
    campo(TpcnTipoCampo::tcStr, "D11", "repEmi", 1, 60, 1, a.repEmi, "Repartição Fiscal emitente");
    campo(TpcnTipoCampo::tcDat, "D12", "dPag", 10, 10, 0, a.dPag,
          "Data de pagamento do Documento de Arrecadação");
    grupo(u"/avulsa"_s);
}

void TNFeW::GerarDest()
{
    TNFe &nfe = *NFe;
    TDest &dest = nfe.Dest;
    const bool obrigatorio = nfe.Ide.modelo == 55;
    const int ocorrencia = obrigatorio ? 1 : 0;
    grupo(u"dest"_s, "E01");
    const int pais = dest.EnderDest.cPais;
    if (m_versaoNum >= 3.00 && (!dest.idEstrangeiro.isEmpty() || (pais != 0 && pais != 1058)))
        campo(TpcnTipoCampo::tcStr, "E03a", "idEstrangeiro", 0, 20, 1, dest.idEstrangeiro,
              "Documento de Identificação do Estrangeiro");
    else
        Gerador.wCampoCNPJCPF(u"E02"_s, u"E03"_s, dest.CNPJCPF, obrigatorio, true);
    campo(TpcnTipoCampo::tcStr, "E04", "xNome", 2, 60, ocorrencia,
          nfe.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao ? nomeHomologacaoDest : dest.xNome,
          "Razão social ou Nome");
    if (obrigatorio || !dest.EnderDest.xLgr.isEmpty()) {
        GerarEndereco(dest.EnderDest, false, pais);
        Gerador.IDNivel = u"E01"_s;
    }
    if (m_versaoNum >= 3.10)
        campo(TpcnTipoCampo::tcStr, "E16a", "indIEDest", 1, 1, 1, indIEDestToStr(dest.indIEDest),
              "Indicador da IE do Destinatário");
    else
        dest.indIEDest = TpcnindIEDest::inContribuinte;
    if (dest.indIEDest != TpcnindIEDest::inIsento && (!dest.IE.isEmpty() || m_versaoNum < 3.00)) {
        if (dest.IE.isEmpty() || dest.IE == u"ISENTO"_s)
            campo(TpcnTipoCampo::tcStr, "E17", "IE", 0, 14, 1, dest.IE, "Inscrição Estadual");
        else if (!(nfe.Ide.modelo == 65 && dest.IE.trimmed().isEmpty()))
            campo(TpcnTipoCampo::tcStr, "E17", "IE", 0, 14, 1, digitos(dest.IE),
                  "Inscrição Estadual");
    }
    campo(TpcnTipoCampo::tcStr, "E18", "ISUF", 8, 9, 0, dest.ISUF, "Inscrição na SUFRAMA");
    campo(TpcnTipoCampo::tcStr, "E18a", "IM", 1, 15, 0, dest.IM, "Inscrição Municipal");
    campo(TpcnTipoCampo::tcStr, "E19", "email", 1, 60, 0, dest.Email, "Endereço de E-mail");
    grupo(u"/dest"_s);
}

void TNFeW::GerarLocal(const TLocal &pLocal, bool pRetirada)
{
    // the pickup place is written with the issuer's country; the delivery place as stored
    const TMunicipioAjustado municipio =
        pRetirada ? ajustaMunicipio(pLocal.cMun, pLocal.xMun, pLocal.UF, NFe->Emit.EnderEmit.cPais,
                                    Opcoes.NormatizarMunicipios, Opcoes.PathArquivoMunicipios)
                  : TMunicipioAjustado{pLocal.cMun, pLocal.xMun, pLocal.UF};
    const auto id = [pRetirada](const char *pSufixo) {
        return (pRetirada ? QByteArray("F") : QByteArray("G")) + pSufixo;
    };
    grupo(pRetirada ? u"retirada"_s : u"entrega"_s, id("01").constData());
    Gerador.wCampoCNPJCPF(QString::fromLatin1(id("02")), QString::fromLatin1(id("02a")),
                          pLocal.CNPJCPF, true, false);
    campo(TpcnTipoCampo::tcStr, id("02b"), "xNome", 2, 60, 0, pLocal.xNome, "Razão social ou Nome");
    campo(TpcnTipoCampo::tcStr, id("03"), "xLgr", 2, 60, 1, pLocal.xLgr, "Logradouro");
    campo(TpcnTipoCampo::tcStr, id("04"), "nro", 1, 60, 1, pLocal.nro, "Número do Logradouro");
    campo(TpcnTipoCampo::tcStr, id("05"), "xCpl", 1, 60, 0, pLocal.xCpl, "Complemento");
    campo(TpcnTipoCampo::tcStr, id("06"), "xBairro", 1, 60, 1, pLocal.xBairro, "Bairro");
    campo(TpcnTipoCampo::tcInt, id("07"), "cMun", 1, 7, 1, municipio.cMun,
          "Código IBGE do município");
    if (!ValidaCodigoMunicipio(municipio.cMun))
        alerta(id("07"), "cMun", "Código IBGE do município", conteudoInvalido);
    campo(TpcnTipoCampo::tcStr, id("08"), "xMun", 2, 60, 1, municipio.xMun, "Nome do município");
    campo(TpcnTipoCampo::tcStr, id("09"), "UF", 2, 2, 1, municipio.UF, "Sigla da UF");
    if (!ValidaUF(municipio.UF))
        alerta(id("09"), "UF", "Sigla da UF", conteudoInvalido);
    campo(TpcnTipoCampo::tcInt, id("10"), "CEP", 8, 8, 0, pLocal.CEP, "CEP");
    campo(TpcnTipoCampo::tcInt, id("11"), "cPais", 2, 4, 0, pLocal.cPais, "Código do País");
    if (pLocal.cPais > 0 && ValidaCodigoPais(pLocal.cPais) != 0)
        alerta(id("11"), "cPais", "Código do País", conteudoInvalido);
    campo(TpcnTipoCampo::tcStr, id("12"), "xPais", 2, 60, 0, pLocal.xPais, "Nome do País");
    campo(TpcnTipoCampo::tcStr, id("13"), "fone", 6, 14, 0, digitos(pLocal.fone), "Telefone");
    campo(TpcnTipoCampo::tcStr, id("14"), "email", 1, 60, 0, pLocal.Email, "Endereço de E-mail");
    if (pLocal.IE == u"ISENTO"_s)
        campo(TpcnTipoCampo::tcStr, id("15"), "IE", 0, 14, 1, pLocal.IE, "Inscrição Estadual");
    else
        campo(TpcnTipoCampo::tcStr, id("15"), "IE", 2, 14, 0, digitos(pLocal.IE),
              "Inscrição Estadual");
    grupo(pRetirada ? u"/retirada"_s : u"/entrega"_s);
}

void TNFeW::GerarautXML()
{
    for (const TautXMLCollectionItem &item : NFe->autXML) {
        grupo(u"autXML"_s, "G50");
        Gerador.wCampoCNPJCPF(u"G51"_s, u"G52"_s, item.CNPJCPF, true, true);
        grupo(u"/autXML"_s);
    }
    if (NFe->autXML.Count() > 10)
        alertaOcorrencias("G50", "autXML", "", 10);
}

void TNFeW::GerarDet()
{
    TDetCollection &itens = NFe->Det;
    for (int i = 0; i < itens.Count(); ++i) {
        TDetCollectionItem &item = itens.Items(i);
        grupo(u"det nItem=\""_s + QString::number(item.Prod.nItem) + u'"', "H01");
        if (!Gerador.LayoutArquivoTXT.isEmpty())
            Gerador.gtCampo(u"nItem"_s, QString::number(item.Prod.nItem));
        GerarDetProd(item, i);
        GerarDetImposto(i);
        if (item.pDevol.escalado() > 0)
            GerarImpostoDevol(item);
        Gerador.IDNivel = u"H01"_s;
        campo(TpcnTipoCampo::tcStr, "V01", "infAdProd", 1, 500, 0, item.infAdProd,
              "Informações adicionais do Produto");
        GerarObsItem(item);
        grupo(u"/det"_s);
    }
    if (itens.Count() > 990)
        alertaOcorrencias("H02", "nItem", "Numero do item", 990);
}

void TNFeW::GerarDetProd(const TDetCollectionItem &pItem, int pIndice)
{
    TProd &prod = NFe->Det.Items(pIndice).Prod;
    if (m_versaoNum >= 4.00) {
        if (prod.cEAN.trimmed().isEmpty())
            prod.cEAN = u"SEM GTIN"_s;
        if (prod.cEANTrib.trimmed().isEmpty())
            prod.cEANTrib = u"SEM GTIN"_s;
    }
    const auto gtin = [this](const QString &pCodigo, const char *pID, const char *pTag,
                             const char *pDescricao) {
        if (pCodigo.isEmpty() || pCodigo == u"SEM GTIN"_s)
            return;
        if (const QString mensagem = mensagemGTIN(pCodigo); !mensagem.isEmpty())
            alerta(pID, pTag, pDescricao, mensagem);
    };
    grupo(u"prod"_s, "I01");
    campo(TpcnTipoCampo::tcStr, "I02", "cProd", 1, 60, 1, prod.cProd,
          "Código do produto ou serviço");
    campo(TpcnTipoCampo::tcStr, "I03", "cEAN", 0, 14, 1, prod.cEAN, "Código de Barra do Item");
    gtin(prod.cEAN, "I03", "cEAN", "Código de Barra do Item");
    campo(TpcnTipoCampo::tcStr, "I03a", "cBarra", 3, 30, 0, prod.cBarra,
          "Código de Barras próprio ou de terceiros");
    const bool homologacaoNFCe = prod.nItem == 1 && NFe->Ide.modelo == 65
                                 && NFe->Ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
    campo(TpcnTipoCampo::tcStr, "I04", "xProd", 1, 120, 1,
          homologacaoNFCe ? nomeHomologacaoProd : prod.xProd, "Descrição do Produto ou Serviço");
    campo(TpcnTipoCampo::tcStr, "I05", "NCM", 2, 8, m_versaoNum >= 2.00 ? 1 : 0, prod.NCM,
          "Código NCM");
    if (const qsizetype tamanho = digitos(prod.NCM).size(); tamanho != 2 && tamanho != 8)
        alerta("I05", "NCM", "Código NCM", conteudoInvalido);
    for (const TNVECollectionItem &nve : prod.NVE) {
        campo(TpcnTipoCampo::tcStr, "I05a", "NVE", 6, 6, 0, nve.NVE,
              "Nomenclatura de Valor Aduaneiro e Estatística");
        if (!CodigoNVEValido(nve.NVE))
            alerta("I05a", "NVE", "Nomenclatura de Valor Aduaneiro e Estatística",
                   conteudoInvalido);
    }
    if (prod.NVE.Count() > 8)
        alertaOcorrencias("I05a", "NVE", "Numero do item", 8);
    const QString cest = digitos(prod.CEST);
    if (m_versaoNum < 4.00) {
        campo(TpcnTipoCampo::tcStr, "I05w", "CEST", 7, 7, 0, cest,
              "Código Identificador da Substitução Tributária");
    } else {
        if (!cest.isEmpty()) {
            campo(TpcnTipoCampo::tcStr, "I05c", "CEST", 7, 7, 1, cest,
                  "Código Identificador da Substitução Tributária");
            campo(TpcnTipoCampo::tcStr, "I05d", "indEscala", 1, 1, 0,
                  IndEscalaToStr(prod.indEscala), "Indicador de Escala de Produção");
            campo(TpcnTipoCampo::tcStr, "I05e", "CNPJFab", 14, 14, 0, prod.CNPJFab,
                  "CNPJ do Fabricante da Mercadoria");
        }
        campo(TpcnTipoCampo::tcStr, "I05f", "cBenef", 8, 10, 0, prod.cBenef,
              "Código de Benefício Fiscal na UF aplicado ao item");
        for (const TCredPresumidoCollectionItem &credito : prod.CredPresumido) {
            grupo(u"gCred"_s, "I05g");
            campo(TpcnTipoCampo::tcStr, "I05h", "cCredPresumido", 8, 10, 1,
                  credito.cCredPresumido,
                  "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item");
            campo(m_valor4ou2, "I05i", "pCredPresumido", 1, tamP(), 1, credito.pCredPresumido,
                  "Percentual do Crédito Presumido");
            campo(TpcnTipoCampo::tcDe2, "I05j", "vCredPresumido", 1, 15, 1,
                  credito.vCredPresumido, "Valor do Crédito Presumido");
            grupo(u"/gCred"_s);
        }
        if (prod.CredPresumido.Count() > 4)
            alertaOcorrencias("I05g", "gCred", "Numero do item", 4);
    }
    campo(TpcnTipoCampo::tcStr, "I06", "EXTIPI", 2, 3, 0, prod.EXTIPI, "EX_TIPI");
    campo(TpcnTipoCampo::tcEsp, "I08", "CFOP", 4, 4, 1, digitos(prod.CFOP), "CFOP");
    campo(TpcnTipoCampo::tcStr, "I09", "uCom", 1, 6, 1, prod.uCom, "Unidade Comercial");
    campo(TpcnTipoCampo::tcDe4, "I10", "qCom", 0, 15, 1, v(prod.qCom), "Quantidade Comercial");
    campo(m_valor10ou4, "I10a", "vUnCom", 0, 21, 1, prod.vUnCom,
          "Valor Unitário de Comercialização");
    campo(TpcnTipoCampo::tcDe2, "I11", "vProd", 0, 15, 1, v(prod.vProd),
          "Valor Total Bruto dos Produtos ou Serviços");
    campo(TpcnTipoCampo::tcStr, "I12", "cEANTrib", 0, 14, 1, prod.cEANTrib,
          "Código de Barra do Item Tributação");
    gtin(prod.cEANTrib, "I12", "cEANTrib", "Código de Barra do Item Tributação");
    campo(TpcnTipoCampo::tcStr, "I12a", "cBarraTrib", 3, 30, 0, prod.cBarraTrib,
          "Código de Barras próprio ou de terceiros (Tributação)");
    campo(TpcnTipoCampo::tcStr, "I13", "uTrib", 1, 6, 1, prod.uTrib, "Unidade Tributável");
    campo(TpcnTipoCampo::tcDe4, "I14", "qTrib", 0, 15, 1, v(prod.qTrib), "Quantidade Tributável");
    campo(m_valor10ou4, "I14a", "vUnTrib", 0, 21, 1, prod.vUnTrib,
          "Valor unitário de Tributação");
    campo(TpcnTipoCampo::tcDe2, "I15", "vFrete", 0, 15, 0, v(prod.vFrete), "Valor Total do Frete");
    campo(TpcnTipoCampo::tcDe2, "I16", "vSeg", 0, 15, 0, v(prod.vSeg), "Valor Total do Seguro");
    campo(TpcnTipoCampo::tcDe2, "I17", "vDesc", 0, 15, 0, v(prod.vDesc), "Valor do desconto");
    campo(TpcnTipoCampo::tcDe2, "I17a", "vOutro", 0, 15, 0, v(prod.vOutro),
          "Outras Despesas Acessórias");
    if (m_versaoNum >= 2.00)
        campo(TpcnTipoCampo::tcStr, "I17b", "indTot", 1, 1, 1, IndicadorTotalToStr(prod.IndTot),
              "Indicador de soma no total da NFe");
    GerarDetProdDI(pItem);
    GerarDetProdExport(pItem);
    campo(TpcnTipoCampo::tcStr, "I30", "xPed", 1, 15, 0, prod.xPed, "Pedido");
    campo(TpcnTipoCampo::tcStr, "I31", "nItemPed", 1, 6, 0, digitos(prod.nItemPed),
          "Item do Pedido de Compra da DI – adição");
    campo(TpcnTipoCampo::tcStr, "I70", "nFCI", 36, 36, 0, prod.nFCI, "Número de Controle da FCI");
    if (m_versaoNum >= 4.00) {
        for (const TRastroCollectionItem &rastro : prod.rastro) {
            grupo(u"rastro"_s, "I80");
            campo(TpcnTipoCampo::tcStr, "I81", "nLote", 1, 20, 1, rastro.nLote,
                  "Número do Lote do medicamento");
            campo(TpcnTipoCampo::tcDe3, "I82", "qLote", 0, 11, 1, v(rastro.qLote),
                  "Quantidade de produto no Lote do medicamento");
            campo(TpcnTipoCampo::tcDat, "I83", "dFab", 10, 10, 1, rastro.dFab,
                  "Data de fabricação");
            campo(TpcnTipoCampo::tcDat, "I84", "dVal", 10, 10, 1, rastro.dVal, "Data de validade");
            campo(TpcnTipoCampo::tcStr, "I85", "cAgreg", 1, 20, 0, rastro.cAgreg,
                  "Código de Agregação");
            grupo(u"/rastro"_s);
        }
        if (prod.rastro.Count() > 500)
            alertaOcorrencias("I80", "rastro", "Numero do item", 500);
    }
    GerarDetProdVeiculo(prod);
    GerarDetProdMed(prod);
    GerarDetProdArma(prod);
    GerarDetProdComb(prod);
    campo(TpcnTipoCampo::tcStr, "L109", "nRECOPI", 20, 20, 0, prod.nRECOPI, "Número do RECOPI");
    if (!prod.nRECOPI.trimmed().isEmpty() && !NumeroRECOPIValido(prod.nRECOPI))
        alerta("L109", "nRECOPI", "Número do RECOPI", conteudoInvalido);
    grupo(u"/prod"_s);
}

void TNFeW::GerarDetProdDI(const TDetCollectionItem &pItem)
{
    for (const TDICollectionItem &di : pItem.Prod.DI) {
        grupo(u"DI"_s, "I18");
        campo(TpcnTipoCampo::tcStr, "I19", "nDI", 1, 15, 1, di.nDi,
              "Numero do Documento de Importação DI/DSI/DA");
        campo(TpcnTipoCampo::tcDat, "I20", "dDI", 10, 10, 1, di.dDi,
              "Data de registro da DI/DSI/DA");
        campo(TpcnTipoCampo::tcStr, "I21", "xLocDesemb", 1, 60, 1, di.xLocDesemb,
              "Local de Desembaraço");
        campo(TpcnTipoCampo::tcStr, "I22", "UFDesemb", 2, 2, 1, di.UFDesemb,
              "Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
        if (!ValidaUF(di.UFDesemb))
            alerta("I22", "UFDesemb", "Sigla da UF onde ocorreu o Desembaraço Aduaneiro",
                   conteudoInvalido);
        campo(TpcnTipoCampo::tcDat, "I23", "dDesemb", 10, 10, 1, di.dDesemb,
              "Data do Desembaraço Aduaneiro");
        if (m_versaoNum >= 3.00) {
            campo(TpcnTipoCampo::tcStr, "I23a", "tpViaTransp", 1, 2, 1,
                  TipoViaTranspToStr(di.tpViaTransp), "Via de Transporte Internacional");
            campo(TpcnTipoCampo::tcDe2, "I23b", "vAFRMM", 0, 15,
                  di.tpViaTransp == TpcnTipoViaTransp::tvMaritima ? 1 : 0, v(di.vAFRMM),
                  "Valor da AFRMM");
            campo(TpcnTipoCampo::tcStr, "I23c", "tpIntermedio", 1, 1, 1,
                  TipoIntermedioToStr(di.tpIntermedio), "Forma de Importação");
            Gerador.wCampoCNPJCPF(u"I23d"_s, u"I23d1"_s, di.CNPJ, false, true);
            campo(TpcnTipoCampo::tcStr, "I23e", "UFTerceiro", 2, 2, 0, di.UFTerceiro,
                  "Sigla da UF");
            if (!di.UFTerceiro.isEmpty() && !ValidaUF(di.UFTerceiro))
                alerta("I23e", "UFTerceiro", "Sigla da UF", conteudoInvalido);
        }
        campo(TpcnTipoCampo::tcStr, "I24", "cExportador", 1, 60, 1, di.cExportador,
              "Código do exportador");
        for (const TAdiCollectionItem &adi : di.adi) {
            grupo(u"adi"_s, "I25");
            campo(TpcnTipoCampo::tcInt, "I26", "nAdicao", 1, 3, 0, adi.nAdicao,
                  "Numero da Adição");
            campo(TpcnTipoCampo::tcInt, "I27", "nSeqAdic", 1, 5, 1, adi.nSeqAdi,
                  "Numero seqüencial do item dentro da adição");
            campo(TpcnTipoCampo::tcStr, "I28", "cFabricante", 1, 60, 1, adi.cFabricante,
                  "Fabricante");
            campo(TpcnTipoCampo::tcDe2, "I29", "vDescDI", 0, 15, 0, v(adi.vDescDI),
                  "Valor do desconto do item da DI – adição");
            campo(TpcnTipoCampo::tcStr, "I29a", "nDraw", 1, 20, 0, adi.nDraw,
                  "Número do Drawback");
            if (!adi.nDraw.trimmed().isEmpty() && !ValidaNumeroDrawback(adi.nDraw))
                alerta("I29a", "nDraw", "Número do Drawback", conteudoInvalido);
            grupo(u"/adi"_s);
        }
        if (di.adi.Count() > 999)
            alertaOcorrencias("I25", "adi", "Numero do item", 999);
        grupo(u"/DI"_s);
    }
    if (pItem.Prod.DI.Count() > 100)
        alertaOcorrencias("I18", "DI", "Numero do item", 100);
}

void TNFeW::GerarDetProdExport(const TDetCollectionItem &pItem)
{
    for (const TdetExportCollectionItem &exportacao : pItem.Prod.detExport) {
        grupo(u"detExport"_s, "I50");
        campo(TpcnTipoCampo::tcStr, "I51", "nDraw", 1, 20, 0, exportacao.nDraw,
              "Número do Drawback");
        if (!exportacao.nDraw.trimmed().isEmpty() && !ValidaNumeroDrawback(exportacao.nDraw))
            alerta("I51", "nDraw", "Número do Drawback", conteudoInvalido);
        if (!exportacao.nRE.isEmpty() || !exportacao.chNFe.isEmpty()) {
            grupo(u"exportInd"_s, "I52");
            campo(TpcnTipoCampo::tcStr, "I53", "nRE", 0, 12, 1, exportacao.nRE,
                  "Número do Registro de Exportação");
            if (!NumeroREValido(exportacao.nRE))
                alerta("I53", "nRE", "Número do Registro de Exportação", conteudoInvalido);
            campo(TpcnTipoCampo::tcEsp, "I54", "chNFe", 44, 44, 1, digitos(exportacao.chNFe),
                  "Chave de acesso das NF-e referenciadas");
            if (!ValidaChaveAcessoDFe(exportacao.chNFe))
                alerta("I54", "chNFe", "Chave de acesso das NF-e referenciadas",
                       conteudoInvalido);
            campo(TpcnTipoCampo::tcDe4, "I55", "qExport", 0, 15, 1, v(exportacao.qExport),
                  "Qtde Exportada");
            grupo(u"/exportInd"_s);
        }
        grupo(u"/detExport"_s);
    }
    if (pItem.Prod.detExport.Count() > 500)
        alertaOcorrencias("I50", "detExport", "Numero do item", 500);
}

void TNFeW::GerarDetImposto(int pIndice)
{
    const TDetCollectionItem &item = NFe->Det.Items(pIndice);
    const TImposto &imposto = item.Imposto;
    grupo(u"imposto"_s, "M01");
    campo(TpcnTipoCampo::tcDe2, "M02", "vTotTrib", 1, 15, 0, v(imposto.vTotTrib),
          "Valor Aproximado Total de Tributos");
    const bool servico = imposto.ISSQN.cSitTrib != TpcnISSQNcSitTrib::ISSQNcSitTribVazio
                         || (m_versaoNum > 3.00 && !imposto.ISSQN.cListServ.isEmpty());
    if (servico) {
        if (m_versaoNum >= 3.00)
            GerarIPI(pIndice);
        GerarISSQN(item);
    } else {
        GerarICMS(imposto.ICMS);
        GerarIPI(pIndice);
        GerarII(item);
    }
    GerarPIS(item);
    GerarPISST(item);
    GerarCOFINS(item);
    GerarCOFINSST(item);
    if (imposto.ICMSUFDest.pICMSInterPart.escalado() > 0)
        GerarICMSUFDest(item);
    grupo(u"/imposto"_s);
}

namespace {

struct TSubgrupoICMS
{
    TpcnCSTIcms cst;
    const char *codigo;
    const char *nome;
    const char *id;
};

constexpr TSubgrupoICMS subgruposICMS[] = {
    {TpcnCSTIcms::cst00, "00", "ICMS00", "N02"},       {TpcnCSTIcms::cst10, "10", "ICMS10", "N03"},
    {TpcnCSTIcms::cst20, "20", "ICMS20", "N04"},       {TpcnCSTIcms::cst30, "30", "ICMS30", "N05"},
    {TpcnCSTIcms::cst40, "40", "ICMS40", "N06"},       {TpcnCSTIcms::cst41, "41", "ICMS40", "N06"},
    {TpcnCSTIcms::cst50, "50", "ICMS40", "N06"},       {TpcnCSTIcms::cst51, "51", "ICMS51", "N07"},
    {TpcnCSTIcms::cst60, "60", "ICMS60", "N08"},       {TpcnCSTIcms::cst70, "70", "ICMS70", "N09"},
    {TpcnCSTIcms::cst80, "80", "ICMS80", "N10"},       {TpcnCSTIcms::cst81, "81", "ICMS81", "N11"},
    {TpcnCSTIcms::cst90, "90", "ICMS90", "N12"},       {TpcnCSTIcms::cstPart10, "10", "ICMSPart", "N10a"},
    {TpcnCSTIcms::cstPart90, "90", "ICMSPart", "N10a"}, {TpcnCSTIcms::cstRep41, "41", "ICMSST", "N10b"},
    {TpcnCSTIcms::cstRep60, "60", "ICMSST", "N10b"},   {TpcnCSTIcms::cst02, "02", "ICMS02", "N13"},
    {TpcnCSTIcms::cst15, "15", "ICMS15", "N14"},       {TpcnCSTIcms::cst53, "53", "ICMS53", "N15"},
    {TpcnCSTIcms::cst61, "61", "ICMS61", "N16"},
};

const TSubgrupoICMS *subgrupoICMS(TpcnCSTIcms pCST)
{
    for (const TSubgrupoICMS &subgrupo : subgruposICMS)
        if (subgrupo.cst == pCST)
            return &subgrupo;
    return nullptr;
}

struct TSubgrupoSN
{
    TpcnCSOSNIcms csosn;
    const char *nome;
    const char *id;
    bool origemOpcional;
};

constexpr TSubgrupoSN subgruposSN[] = {
    {TpcnCSOSNIcms::csosn101, "ICMSSN101", "N10c", false},
    {TpcnCSOSNIcms::csosn102, "ICMSSN102", "N10d", true},
    {TpcnCSOSNIcms::csosn103, "ICMSSN102", "N10d", true},
    {TpcnCSOSNIcms::csosn300, "ICMSSN102", "N10d", true},
    {TpcnCSOSNIcms::csosn400, "ICMSSN102", "N10d", true},
    {TpcnCSOSNIcms::csosn201, "ICMSSN201", "N10e", false},
    {TpcnCSOSNIcms::csosn202, "ICMSSN202", "N10f", false},
    {TpcnCSOSNIcms::csosn203, "ICMSSN202", "N10f", false},
    {TpcnCSOSNIcms::csosn500, "ICMSSN500", "N10g", false},
    {TpcnCSOSNIcms::csosn900, "ICMSSN900", "N10h", true},
};

} // namespace

void TNFeW::GerarICMS(const TICMS &pICMS)
{
    grupo(u"ICMS"_s, "N01");
    const bool monofasico = pICMS.CST == TpcnCSTIcms::cst02 || pICMS.CST == TpcnCSTIcms::cst15
                            || pICMS.CST == TpcnCSTIcms::cst53 || pICMS.CST == TpcnCSTIcms::cst61;
    const TpcnCRT crt = NFe->Emit.CRT;
    if (monofasico)
        GerarICMSMono(pICMS);
    else if (crt == TpcnCRT::crtSimplesNacional || crt == TpcnCRT::crtMEI)
        GerarICMSSN(pICMS);
    else
        GerarICMSNormal(pICMS);
    grupo(u"/ICMS"_s);
}

bool TNFeW::efetivo(const TICMS &pICMS) const
{
    return positivo({pICMS.pRedBCEfet, pICMS.vBCEfet, pICMS.pICMSEfet, pICMS.vICMSEfet})
           || (NFe->Ide.indFinal == TpcnConsumidorFinal::cfConsumidorFinal
               && forcar(Opcoes.ForcarGerarTagRejeicao906));
}

void TNFeW::GerarICMSSTProprio(const TICMS &i, bool pMVADuasCasas)
{
    campo(TpcnTipoCampo::tcStr, "N18", "modBCST", 1, 1, 1, DeterminacaoBaseIcmsSTToStr(i.modBCST),
          "Modalidade de determinação da BC do ICMS ST");
    // the margin of ICMS90 keeps two places at every version
    if (pMVADuasCasas)
        campo(TpcnTipoCampo::tcDe2, "N19", "pMVAST", 1, 5, 0, v(i.pMVAST),
              "Percentual da margem de valor Adicionado do ICMS ST");
    else
        campo(m_valor4ou2, "N19", "pMVAST", 1, tamP(), 0, v(i.pMVAST),
              "Percentual da margem de valor Adicionado do ICMS ST");
    campo(m_valor4ou2, "N20", "pRedBCST", 1, tamP(), 0, v(i.pRedBCST),
          "Percentual da Redução de BC do ICMS ST");
    campo(TpcnTipoCampo::tcDe2, "N21", "vBCST", 1, 15, 1, v(i.vBCST), "Valor da BC do ICMS ST");
    campo(m_valor4ou2, "N22", "pICMSST", 1, tamP(), 1, v(i.pICMSST),
          "Alíquota do imposto do ICMS ST");
    campo(TpcnTipoCampo::tcDe2, "N23", "vICMSST", 1, 15, 1, v(i.vICMSST),
          "Valor do ICMS Substituição Tributaria");
}

void TNFeW::GerarFCPST(const TICMS &i, int pOcorrencia)
{
    if (m_versaoNum < 4.00 || !positivo({i.vBCFCPST, i.pFCPST, i.vFCPST}))
        return;
    campo(TpcnTipoCampo::tcDe2, "N23a", "vBCFCPST", 1, 15, pOcorrencia, v(i.vBCFCPST),
          "Valor da Base de Cálculo do FCP por Substituição Tributária");
    campo(m_valor4ou2, "N23b", "pFCPST", 1, tamP(), pOcorrencia, v(i.pFCPST),
          "Percentual do FCP retido por Substituição Tributária");
    campo(TpcnTipoCampo::tcDe2, "N23d", "vFCPST", 1, 15, pOcorrencia, v(i.vFCPST),
          "Valor do FCP retido por Substituição Tributária");
}

void TNFeW::GerarICMSEfetivo(const TICMS &i)
{
    campo(m_valor4ou2, "N34", "pRedBCEfet", 1, tamP(), 1, v(i.pRedBCEfet),
          "Percentual de redução da base de cálculo efetiva");
    campo(TpcnTipoCampo::tcDe2, "N35", "vBCEfet", 1, 15, 1, v(i.vBCEfet),
          "Valor da base de cálculo efetiva");
    campo(m_valor4ou2, "N36", "pICMSEfet", 1, tamP(), 1, v(i.pICMSEfet),
          "Alíquota do ICMS efetiva");
    campo(TpcnTipoCampo::tcDe2, "N37", "vICMSEfet", 1, 15, 1, v(i.vICMSEfet),
          "Valor do ICMS efetivo");
}

// The ST withheld before (ICMS60 and ICMSSN500), whose IDs differ between the two groups.
void TNFeW::GerarICMSRetido(const TICMS &i, const char *pIdPST, const char *pIdBCFCPSTRet)
{
    const bool v400 = m_versaoNum >= 4.00;
    const bool force938 = forcar(Opcoes.ForcarGerarTagRejeicao938);
    if (positivo({i.vBCSTRet, i.pST, i.vICMSSubstituto, i.vICMSSTRet}) || force938) {
        campo(TpcnTipoCampo::tcDe2, "N26", "vBCSTRet", 1, 15, 1, v(i.vBCSTRet),
              "Valor da BC do ICMS ST Retido");
        if (v400) {
            campo(m_valor4ou2, pIdPST, "pST", 1, tamP(), 1, v(i.pST),
                  "Alíquota suportada pelo Consumidor Final");
            campo(TpcnTipoCampo::tcDe2, "N26b", "vICMSSubstituto", 1, 15, force938 ? 1 : 0,
                  v(i.vICMSSubstituto), "Valor do ICMS Substituto");
        }
        campo(TpcnTipoCampo::tcDe2, "N27", "vICMSSTRet", 1, 15, 1, v(i.vICMSSTRet),
              "Valor do ICMS Substituição Tributaria Retido");
    }
    if (v400 && positivo({i.vBCFCPSTRet, i.pFCPSTRet, i.vFCPSTRet})) {
        campo(TpcnTipoCampo::tcDe2, pIdBCFCPSTRet, "vBCFCPSTRet", 1, 15, 1, v(i.vBCFCPSTRet),
              "Valor da Base de Cálculo do FCP por Substituição Tributária");
        campo(m_valor4ou2, "N27b", "pFCPSTRet", 1, tamP(), 1, v(i.pFCPSTRet),
              "Percentual do FCP retido anteriormente por Substituição Tributária");
        campo(TpcnTipoCampo::tcDe2, "N27d", "vFCPSTRet", 1, 15, 1, v(i.vFCPSTRet),
              "Valor do FCP retido por Substituição Tributária");
    }
    if (v400 && efetivo(i))
        GerarICMSEfetivo(i);
}

void TNFeW::GerarICMSNormal(const TICMS &pICMS)
{
    const TSubgrupoICMS *subgrupo = subgrupoICMS(pICMS.CST);
    // a code the layout has no group for would nest an invalid element: the alert says so
    if (!subgrupo) {
        alerta("N12", "CST", "Código da situação tributária ", conteudoInvalido);
        return;
    }
    const TICMS &i = pICMS;
    const bool v400 = m_versaoNum >= 4.00;
    const TpcnTipoCampo p = m_valor4ou2;
    const int P = tamP();
    const bool force938 = forcar(Opcoes.ForcarGerarTagRejeicao938);
    QString nome = QString::fromLatin1(subgrupo->nome);
    if (i.CST == TpcnCSTIcms::cstRep60 && !v400)
        nome = u"ICMS60"_s;
    const auto modBC = [&] {
        campo(TpcnTipoCampo::tcStr, "N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(i.modBC),
              "Modalidade de determinação da BC do ICMS");
    };
    const auto vBC = [&] {
        campo(TpcnTipoCampo::tcDe2, "N15", "vBC", 1, 15, 1, v(i.vBC), "Valor da BC do ICMS");
    };
    const auto pRedBC = [&](int pOcorrencia) {
        campo(p, "N14", "pRedBC", 1, P, pOcorrencia, v(i.pRedBC), "Percentual da Redução de BC");
    };
    const auto pICMS_ = [&] {
        campo(p, "N16", "pICMS", 1, P, 1, v(i.pICMS), "Alíquota do imposto");
    };
    const auto vICMS = [&] {
        campo(TpcnTipoCampo::tcDe2, "N17", "vICMS", 1, 15, 1, v(i.vICMS), "Valor do ICMS");
    };
    const auto fcp = [&](bool pComBase, int pOcorrencia, const char *pIdBase, const char *pIdP,
                         const char *pIdV) {
        if (!v400 || !positivo({i.vBCFCP, i.pFCP, i.vFCP}))
            return;
        if (pComBase)
            campo(TpcnTipoCampo::tcDe2, pIdBase, "vBCFCP", 1, 15, pOcorrencia, v(i.vBCFCP),
                  "Valor da Base de Cálculo do FCP");
        campo(p, pIdP, "pFCP", 1, P, pOcorrencia, v(i.pFCP),
              "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
        campo(TpcnTipoCampo::tcDe2, pIdV, "vFCP", 1, 15, pOcorrencia, v(i.vFCP),
              "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    };
    const auto desoneracao = [&](double pDesde, const char *pIdV, const char *pIdMot,
                                 const char *pIdInd) {
        if (m_versaoNum < pDesde || i.vICMSDeson.escalado() <= 0)
            return;
        campo(TpcnTipoCampo::tcDe2, pIdV, "vICMSDeson", 1, 15, 1, v(i.vICMSDeson),
              "Valor do ICMS Desoneração");
        campo(TpcnTipoCampo::tcStr, pIdMot, "motDesICMS", 1, 2, 1,
              MotivoDesoneracaoICMSToStr(i.motDesICMS), "Motivo da desoneração do ICMS");
        if (v400)
            campo(TpcnTipoCampo::tcStr, pIdInd, "indDeduzDeson", 1, 1, 0,
                  IndicadorExToStr(i.indDeduzDeson), "");
    };
    const auto desoneracaoST = [&] {
        if (!v400 || i.vICMSSTDeson.escalado() <= 0)
            return;
        campo(TpcnTipoCampo::tcDe2, "N33a", "vICMSSTDeson", 1, 15, 1, v(i.vICMSSTDeson),
              "Valor do ICMS- ST desonerado");
        campo(TpcnTipoCampo::tcStr, "N33b", "motDesICMSST", 1, 2, 1,
              MotivoDesoneracaoICMSToStr(i.motDesICMSST), "Motivo da desoneração do ICMS- ST");
    };
    const auto partilha = [&] {
        if (i.UFST.isEmpty() && i.pBCOp.escalado() == 0)
            return;
        campo(p, "N25", "pBCOp", 1, P, 1, v(i.pBCOp), "Percentual da BC operação própria");
        campo(TpcnTipoCampo::tcStr, "N24", "UFST", 2, 2, 1, i.UFST,
              "UF para qual é devido o ICMS ST");
    };

    grupo(nome, subgrupo->id);
    campo(TpcnTipoCampo::tcStr, "N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(i.orig),
          "Origem da mercadoria");
    campo(TpcnTipoCampo::tcStr, "N12", "CST", 2, 2, 1, QString::fromLatin1(subgrupo->codigo),
          "Código da situação tributária ");
    switch (i.CST) {
    case TpcnCSTIcms::cst00:
        modBC();
        vBC();
        pICMS_();
        vICMS();
        if (v400 && positivo({i.pFCP, i.vFCP})) {
            campo(p, "N17b", "pFCP", 1, P, 1, v(i.pFCP),
                  "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
            campo(TpcnTipoCampo::tcDe2, "N17c", "vFCP", 1, 15, 1, v(i.vFCP),
                  "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
        }
        break;
    case TpcnCSTIcms::cst10:
    case TpcnCSTIcms::cstPart10: {
        const bool parte = i.CST == TpcnCSTIcms::cstPart10;
        modBC();
        vBC();
        if (parte)
            campo(TpcnTipoCampo::tcDe2, "N14", "pRedBC", 1, 5, 0, v(i.pRedBC),
                  "Percentual da Redução de BC");
        pICMS_();
        vICMS();
        if (!parte)
            fcp(true, 1, "N17a", "N17b", "N17c");
        GerarICMSSTProprio(i, false);
        GerarFCPST(i, 1);
        if (parte)
            partilha();
        else
            desoneracaoST();
        break;
    }
    case TpcnCSTIcms::cst20:
        modBC();
        pRedBC(1);
        vBC();
        pICMS_();
        vICMS();
        fcp(true, 1, "N17a", "N17b", "N17c");
        desoneracao(3.10, "N27a", "N28", "N28b");
        break;
    case TpcnCSTIcms::cst30:
        GerarICMSSTProprio(i, false);
        GerarFCPST(i, 1);
        desoneracao(3.10, "N27a", "N28", "N28b");
        break;
    case TpcnCSTIcms::cst40:
    case TpcnCSTIcms::cst41:
    case TpcnCSTIcms::cst50:
        if (m_versaoNum >= 3.10) {
            desoneracao(3.10, "N13a", "N13b", "N13c");
        } else {
            campo(TpcnTipoCampo::tcDe2, "N17", "vICMS", 1, 15, 0, v(i.vICMS), "Valor do ICMS");
            if (i.vICMS.escalado() > 0)
                campo(TpcnTipoCampo::tcStr, "N28", "motDesICMS", 1, 1, 0,
                      MotivoDesoneracaoICMSToStr(i.motDesICMS), "Motivo da desoneração do ICMS");
        }
        break;
    case TpcnCSTIcms::cst51:
        if (i.modBC != TpcnDeterminacaoBaseIcms::dbiNenhum)
            modBC();
        pRedBC(1);
        campo(TpcnTipoCampo::tcStr, "N14a", "cBenefRBC", 8, 10, 0, i.cBenefRBC,
              "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.");
        vBC();
        pICMS_();
        campo(TpcnTipoCampo::tcDe2, "N16a", "vICMSOp", 1, 15, 1, v(i.vICMSOp),
              "Valor do ICMS");
        campo(p, "N16b", "pDif", 1, P, 1, v(i.pDif), "Percentual do diferimento");
        campo(TpcnTipoCampo::tcDe2, "N16c", "vICMSDif", 1, 15, 1, v(i.vICMSDif), "Valor do ICMS");
        vICMS();
        fcp(true, 1, "N17a", "N17b", "N17c");
        if (v400 && positivo({i.pFCPDif, i.vFCPDif, i.vFCPEfet})) {
            campo(p, "N17d", "pFCPDif", 1, P, 1, v(i.pFCPDif),
                  "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
            campo(TpcnTipoCampo::tcDe2, "N17e", "vFCPDif", 1, 15, 1, v(i.vFCPDif),
                  "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido");
            campo(TpcnTipoCampo::tcDe2, "N17f", "vFCPEfet", 1, 15, 0, v(i.vFCPEfet),
                  "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
        }
        break;
    case TpcnCSTIcms::cst60:
        if (m_versaoNum < 2.00) {
            campo(TpcnTipoCampo::tcDe2, "N21", "vBCST", 1, 15, 1, v(i.vBCST),
                  "Valor da BC do ICMS ST");
            campo(TpcnTipoCampo::tcDe2, "N23", "vICMSST", 1, 15, 1, v(i.vICMSST),
                  "Valor do ICMS Substituição Tributaria");
            break;
        }
        GerarICMSRetido(i, "N26a", "N23a");
        break;
    case TpcnCSTIcms::cst70:
        modBC();
        pRedBC(1);
        vBC();
        pICMS_();
        vICMS();
        fcp(true, 1, "N23a", "N23b", "N23d");
        GerarICMSSTProprio(i, false);
        GerarFCPST(i, 1);
        desoneracao(3.00, "N27a", "N28", "N28b");
        desoneracaoST();
        break;
    case TpcnCSTIcms::cst90:
    case TpcnCSTIcms::cstPart90: {
        const bool parte = i.CST == TpcnCSTIcms::cstPart90;
        if (positivo({i.vBC, i.vICMS})) {
            modBC();
            vBC();
            pRedBC(0);
            pICMS_();
            vICMS();
        }
        if (!parte)
            fcp(true, 0, "N17a", "N17b", "N17c");
        if (positivo({i.vBCST, i.vICMSST, i.pICMSST}))
            GerarICMSSTProprio(i, true);
        GerarFCPST(i, 0);
        if (parte) {
            partilha();
        } else {
            desoneracao(3.10, "N27a", "N28", "N28b");
            desoneracaoST();
        }
        break;
    }
    case TpcnCSTIcms::cstRep41:
    case TpcnCSTIcms::cstRep60:
        campo(TpcnTipoCampo::tcDe2, "N26", "vBCSTRet", 1, 15, 1, v(i.vBCSTRet),
              "BC do ICMS ST retido");
        if (v400) {
            campo(p, "N26a", "pST", 1, P, force938 ? 1 : 0, v(i.pST),
                  "Alíquota suportada pelo Consumidor Final");
            campo(TpcnTipoCampo::tcDe2, "N26b", "vICMSSubstituto", 1, 15, force938 ? 1 : 0,
                  v(i.vICMSSubstituto), "Valor do ICMS Substituto");
        }
        campo(TpcnTipoCampo::tcDe2, "N27", "vICMSSTRet", 1, 15, 1, v(i.vICMSSTRet),
              "Valor do ICMS Substituição Tributaria Retido");
        if (positivo({i.vBCFCPSTRet, i.pFCPSTRet, i.vFCPSTRet})) {
            campo(TpcnTipoCampo::tcDe2, "N27a", "vBCFCPSTRet", 1, 15, 0, v(i.vBCFCPSTRet),
                  "Valor da Base de Cálculo do FCP");
            campo(p, "N27b", "pFCPSTRet", 1, P, 0, v(i.pFCPSTRet),
                  "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
            campo(TpcnTipoCampo::tcDe2, "N27c", "vFCPSTRet", 1, 15, 0, v(i.vFCPSTRet),
                  "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
        }
        campo(TpcnTipoCampo::tcDe2, "N31", "vBCSTDest", 1, 15, 1, v(i.vBCSTDest),
              "BC do ICMS ST da UF de destino");
        campo(TpcnTipoCampo::tcDe2, "N32", "vICMSSTDest", 1, 15, 1, v(i.vICMSSTDest),
              "BC do ICMS ST da UF de destino");
        if (efetivo(i))
            GerarICMSEfetivo(i);
        break;
    default: // ICMS80 and ICMS81 hold orig and CST alone
        break;
    }
    grupo(u'/' + nome);
}

void TNFeW::GerarICMSSN(const TICMS &pICMS)
{
    const TICMS &i = pICMS;
    const TSubgrupoSN *subgrupo = nullptr;
    for (const TSubgrupoSN &candidato : subgruposSN)
        if (candidato.csosn == i.CSOSN)
            subgrupo = &candidato;
    if (!subgrupo) {
        alerta("N12a", "CSOSN", "Código de Situação da Operação – Simples Nacional",
               conteudoInvalido);
        return;
    }
    const TpcnTipoCampo p = m_valor4ou2;
    const int P = tamP();
    const auto credito = [&] {
        campo(p, "N29", "pCredSN", 1, P, 1, v(i.pCredSN),
              "Alíquota aplicável de cálculo do crédito (Simples Nacional).");
        campo(TpcnTipoCampo::tcDe2, "N30", "vCredICMSSN", 1, 15, 1, v(i.vCredICMSSN),
              "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 "
              "(Simples Nacional)");
    };
    const QString nome = QString::fromLatin1(subgrupo->nome);
    grupo(nome, subgrupo->id);
    campo(TpcnTipoCampo::tcStr, "N11", "orig", 1, 1, subgrupo->origemOpcional ? 0 : 1,
          OrigemMercadoriaToStr(i.orig), "Origem da mercadoria");
    campo(TpcnTipoCampo::tcStr, "N12a", "CSOSN", 3, 3, 1, CSOSNIcmsToStr(i.CSOSN),
          "Código de Situação da Operação – Simples Nacional");
    switch (i.CSOSN) {
    case TpcnCSOSNIcms::csosn101:
        credito();
        break;
    case TpcnCSOSNIcms::csosn201:
        GerarICMSSTProprio(i, false);
        GerarFCPST(i, 1);
        credito();
        break;
    case TpcnCSOSNIcms::csosn202:
    case TpcnCSOSNIcms::csosn203:
        GerarICMSSTProprio(i, false);
        GerarFCPST(i, 1);
        break;
    case TpcnCSOSNIcms::csosn500:
        GerarICMSRetido(i, "N26.1", "N27a");
        break;
    case TpcnCSOSNIcms::csosn900:
        if (positivo({i.vBC, i.vICMS})) {
            campo(TpcnTipoCampo::tcStr, "N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(i.modBC),
                  "Modalidade de determinação da BC do ICMS");
            campo(TpcnTipoCampo::tcDe2, "N15", "vBC", 1, 15, 1, v(i.vBC), "Valor da BC do ICMS");
            campo(p, "N14", "pRedBC", 1, P, 0, v(i.pRedBC), "Percentual da Redução de BC");
            campo(p, "N16", "pICMS", 1, P, 1, v(i.pICMS), "Alíquota do imposto");
            campo(TpcnTipoCampo::tcDe2, "N17", "vICMS", 1, 15, 1, v(i.vICMS), "Valor do ICMS");
        }
        if (positivo({i.vBCST, i.vICMSST}))
            GerarICMSSTProprio(i, false);
        GerarFCPST(i, 1);
        if (i.pCredSN.escalado() > 0)
            credito();
        break;
    default: // ICMSSN102 holds orig and CSOSN alone
        break;
    }
    grupo(u'/' + nome);
}

void TNFeW::GerarICMSMono(const TICMS &pICMS)
{
    const TICMS &i = pICMS;
    const TSubgrupoICMS *subgrupo = subgrupoICMS(i.CST);
    const QString nome = QString::fromLatin1(subgrupo->nome);
    const auto quantidade = [&](const char *pTag, const Currency &pValor, int pOcorrencia,
                                const char *pDescricao) {
        campo(TpcnTipoCampo::tcDe4, "N15", pTag, 1, 15, pOcorrencia, v(pValor), pDescricao);
    };
    const auto adRem = [&](const char *pTag, const Currency &pValor, int pOcorrencia,
                           const char *pDescricao) {
        campo(TpcnTipoCampo::tcDe4, "N15", pTag, 1, 5, pOcorrencia, v(pValor), pDescricao);
    };
    const auto valor = [&](const char *pTag, const Currency &pValor, int pOcorrencia,
                           const char *pDescricao) {
        campo(TpcnTipoCampo::tcDe2, "N17", pTag, 1, 15, pOcorrencia, v(pValor), pDescricao);
    };
    grupo(nome, subgrupo->id);
    campo(TpcnTipoCampo::tcStr, "N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(i.orig),
          "Origem da mercadoria");
    campo(TpcnTipoCampo::tcStr, "N12", "CST", 2, 2, 1, QString::fromLatin1(subgrupo->codigo),
          "Código da situação tributária ");
    switch (i.CST) {
    case TpcnCSTIcms::cst02:
        quantidade("qBCMono", i.qBCMono, 1, "Quantidade tributada");
        adRem("adRemICMS", i.adRemICMS, 1, "Alíquota ad rem do imposto");
        valor("vICMSMono", i.vICMSMono, 1, "Valor do ICMS próprio");
        break;
    case TpcnCSTIcms::cst15:
        quantidade("qBCMono", i.qBCMono, 1, "Quantidade tributada");
        adRem("adRemICMS", i.adRemICMS, 1, "Alíquota ad rem do imposto");
        valor("vICMSMono", i.vICMSMono, 1, "Valor do ICMS próprio");
        quantidade("qBCMonoReten", i.qBCMonoReten, 1, "Quantidade tributada sujeita a retenção");
        adRem("adRemICMSReten", i.adRemICMSReten, 1, "Alíquota ad rem do imposto com retenção ");
        valor("vICMSMonoReten", i.vICMSMonoReten, 1, "Valor do ICMS com retenção");
        if (i.pRedAdRem.escalado() != 0) {
            campo(TpcnTipoCampo::tcDe2, "N17", "pRedAdRem", 1, 5, 1, v(i.pRedAdRem),
                  "Percentual de redução do valor da alíquota adrem do ICMS");
            campo(TpcnTipoCampo::tcStr, "N33b", "motRedAdRem", 1, 1, 1,
                  motRedAdRemToStr(i.motRedAdRem), "Motivo da redução do adrem");
        }
        break;
    case TpcnCSTIcms::cst53:
        quantidade("qBCMono", i.qBCMono, 1, "Quantidade tributada");
        adRem("adRemICMS", i.adRemICMS, 0, "Alíquota ad rem do imposto");
        valor("vICMSMonoOp", i.vICMSMonoOp, 0, "Valor do ICMS da operação");
        campo(TpcnTipoCampo::tcDe4, "N17", "pDif", 1, 15, 0, v(i.pDif), "Percentual do diferimento");
        valor("vICMSMonoDif", i.vICMSMonoDif, 0, "Valor do ICMS diferido");
        valor("vICMSMono", i.vICMSMono, 0, "Valor do ICMS próprio");
        break;
    default: // cst61
        quantidade("qBCMonoRet", i.qBCMonoRet, 1, "Quantidade tributada retida anteriormente");
        adRem("adRemICMSRet", i.adRemICMSRet, 1, "Alíquota ad rem do imposto retido anteriormente");
        valor("vICMSMonoRet", i.vICMSMonoRet, 1, "Valor do ICMS retido anteriormente");
        break;
    }
    grupo(u'/' + nome);
}

void TNFeW::GerarIPI(int pIndice)
{
    if (NFe->Ide.modelo != 55)
        return;
    TIPI &ipi = NFe->Det.Items(pIndice).Imposto.IPI;
    const bool tributado = ipi.CST == TpcnCstIpi::ipi00 || ipi.CST == TpcnCstIpi::ipi49
                           || ipi.CST == TpcnCstIpi::ipi50 || ipi.CST == TpcnCstIpi::ipi99;
    if (ipi.cEnq.isEmpty() && ipi.CST == TpcnCstIpi::ipi00
        && zerado({ipi.vBC, ipi.qUnid, ipi.vUnid, ipi.pIPI, ipi.vIPI}))
        return;
    grupo(u"IPI"_s, "O01");
    if (m_versaoNum < 4.00)
        campo(TpcnTipoCampo::tcStr, "O02", "clEnq", 1, 5, 0, ipi.clEnq,
              "Classe de enquadramento do IPI para Cigarros e Bebidas");
    campo(TpcnTipoCampo::tcStr, "O03", "CNPJProd", 14, 14, 0, ipi.CNPJProd,
          "CNPJ do produtor da mercadoria, quando diferente do emitente");
    campo(TpcnTipoCampo::tcStr, "O04", "cSelo", 1, 60, 0, ipi.cSelo, "Código do selo");
    campo(TpcnTipoCampo::tcInt, "O05", "qSelo", 1, 12, 0, ipi.qSelo,
          "Quantidade de selo de controle");
    if (ipi.cEnq.isEmpty())
        ipi.cEnq = u"999"_s;
    campo(TpcnTipoCampo::tcStr, "O06", "cEnq", 3, 3, 1, ipi.cEnq,
          "Código de Enquadramento Legal do IPI");
    if (!tributado) {
        grupo(u"IPINT"_s, "O08");
        campo(TpcnTipoCampo::tcStr, "O09", "CST", 2, 2, 1, CstIpiToStr(ipi.CST),
              "Código da situação tributária ");
        grupo(u"/IPINT"_s);
    } else {
        const bool aliquota = positivo({ipi.pIPI}) || positivo({ipi.vBC});
        const bool quantidade = positivo({ipi.vUnid}) || positivo({ipi.qUnid});
        if (aliquota && quantidade)
            alerta("O07", "IPITrib", "IPI Tributável",
                   u"As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG "
                   "<qUnid> e <vUnid>"_s);
        grupo(u"IPITrib"_s, "O07");
        campo(TpcnTipoCampo::tcStr, "O09", "CST", 2, 2, 1, CstIpiToStr(ipi.CST),
              "Código da situação tributária ");
        if (quantidade && !aliquota) {
            campo(TpcnTipoCampo::tcDe4, "O11", "qUnid", 1, 16, 1, v(ipi.qUnid),
                  "Quantidade total na unidade padrão para tributação (somente para os produtos "
                  "tributados por unidade)");
            campo(TpcnTipoCampo::tcDe4, "O12", "vUnid", 1, 15, 1, v(ipi.vUnid),
                  "Valor por Unidade Tributável");
        } else {
            campo(TpcnTipoCampo::tcDe2, "O10", "vBC", 1, 15, 1, v(ipi.vBC), "Valor da BC do ICMS");
            campo(m_valor4ou2, "O13", "pIPI", 1, tamP(), 1, v(ipi.pIPI), "Alíquota do IPI");
        }
        campo(TpcnTipoCampo::tcDe2, "O14", "vIPI", 1, 15, 1, v(ipi.vIPI),
              "Valor do Imposto sobre Produtos Industrializados");
        grupo(u"/IPITrib"_s);
    }
    grupo(u"/IPI"_s);
}

void TNFeW::GerarII(const TDetCollectionItem &pItem)
{
    const TII &ii = pItem.Imposto.II;
    if (!positivo({ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF}) && !pItem.Prod.CFOP.startsWith(u'3'))
        return;
    grupo(u"II"_s, "P01");
    campo(TpcnTipoCampo::tcDe2, "P02", "vBC", 1, 15, 1, v(ii.vBc), "Valor da BC do ICMS");
    campo(TpcnTipoCampo::tcDe2, "P03", "vDespAdu", 1, 15, 1, v(ii.vDespAdu),
          "Valor das despesas aduaneiras");
    campo(TpcnTipoCampo::tcDe2, "P04", "vII", 1, 15, 1, v(ii.vII), "Valor do Imposto de Importação");
    campo(TpcnTipoCampo::tcDe2, "P04", "vIOF", 1, 15, 1, v(ii.vIOF),
          "Valor do Imposto sobre operações Financeiras");
    grupo(u"/II"_s);
}

namespace {

// The sub-group of a PIS or COFINS code: "Aliq", "Qtde", "NT" or "Outr".
QString classePISCOFINS(const QString &pCST)
{
    const int codigo = pCST.toInt();
    if (codigo == 1 || codigo == 2)
        return u"Aliq"_s;
    if (codigo == 3)
        return u"Qtde"_s;
    if (codigo >= 4 && codigo <= 9)
        return u"NT"_s;
    return u"Outr"_s;
}

} // namespace

// PIS and COFINS share one form: the tags, IDs and texts of each.
struct TFormaContribuicao
{
    const char *grupo;
    const char *ids[5]; // the group, then Aliq, Qtde, NT and Outr
    const char *idCST, *idBC, *idAliquota, *idQuantidade, *idValorAliquota, *idValor;
    const char *tagAliquota, *descricaoAliquota, *tagValor, *descricaoValor;
    const char *descricaoAlerta, *alerta;
};

// The ST forms of PIS and COFINS.
struct TFormaContribuicaoST
{
    const char *grupo;
    const char *id;
    const char *idBC, *idAliquota, *idQuantidade, *idValorAliquota, *idValor, *idIndicador;
    const char *tagAliquota, *descricaoAliquota, *tagValor, *descricaoValor, *tagIndicador,
        *descricaoIndicador, *descricaoAlerta, *alerta;
};

namespace {

constexpr TFormaContribuicao formaPIS = {
    "PIS", {"Q01", "Q02", "Q03", "Q04", "Q05"}, "Q06", "Q07", "Q08", "Q10", "Q11", "Q09",
    "pPIS", "Alíquota do PIS (em percentual)", "vPIS", "Valor do PIS", "Grupo PIS outras operações",
    "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
    "<vAliqProd>"};
constexpr TFormaContribuicao formaCOFINS = {
    "COFINS", {"S01", "S02", "S03", "S04", "S05"}, "S06", "S07", "S08", "S09", "S10", "S11",
    "pCOFINS", "Alíquota da COFINS (em percentual)", "vCOFINS", "Valor do COFINS",
    "Grupo PIS outras operações",
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
    "<vAliqProd>"};
constexpr TFormaContribuicaoST formaPISST = {
    "PISST", "R01", "R02", "R03", "R04", "R05", "R06", "R07", "pPIS",
    "Alíquota do PIS (em percentual)", "vPIS", "Valor do PIS", "indSomaPISST",
    "Indica se o valor do PIS ST compõe o valor total da NF-e", "Grupo PIS outras operações",
    "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
    "<vAliqProd>"};
constexpr TFormaContribuicaoST formaCOFINSST = {
    "COFINSST", "T01", "T02", "T03", "T04", "T05", "T06", "T07", "pCOFINS",
    "Alíquota da COFINS (em percentual)", "vCOFINS", "Valor do COFINS", "indSomaCOFINSST",
    "Indica se o valor da COFINS ST compõe o valor total da NF-e",
    "Grupo de COFINS Substituição Tributária",
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
    "<vAliqProd>"};

} // namespace

void TNFeW::GerarContribuicao(const TFormaContribuicao &pForma, const QString &pCST,
                              const Currency &pBC, const Currency &pAliquota,
                              const Currency &pValor, const Currency &pQuantidade,
                              const Currency &pValorAliquota)
{
    const QString classe = classePISCOFINS(pCST);
    const int codigo = pCST.toInt();
    // an NFC-e leaves out an empty group, unless its code is one that carries no value
    if (NFe->Ide.modelo != 55 && zerado({pBC, pAliquota, pValor, pQuantidade, pValorAliquota})
        && !(codigo >= 4 && codigo <= 9) && codigo != 49 && codigo != 99)
        return;
    const QString tag = QString::fromLatin1(pForma.grupo);
    const auto aliquota = [&] {
        campo(TpcnTipoCampo::tcDe2, pForma.idBC, "vBC", 1, 15, 1, v(pBC), "Valor da BC do ICMS");
        campo(m_valor4ou2, pForma.idAliquota, pForma.tagAliquota, 1, tamP(), 1, v(pAliquota),
              pForma.descricaoAliquota);
    };
    const auto quantidade = [&] {
        campo(TpcnTipoCampo::tcDe4, pForma.idQuantidade, "qBCProd", 1, 16, 1, v(pQuantidade),
              "BC da CIDE");
        campo(TpcnTipoCampo::tcDe4, pForma.idValorAliquota, "vAliqProd", 1, 15, 1,
              v(pValorAliquota), "Valor da alíquota (em reais)");
    };
    const bool porAliquota = positivo({pAliquota}) || positivo({pBC});
    const bool porQuantidade = positivo({pValorAliquota}) || positivo({pQuantidade});
    static const QStringList classes = {u"Aliq"_s, u"Qtde"_s, u"NT"_s, u"Outr"_s};
    const QString subgrupo = tag + classe;
    if (classe == u"Outr"_s && porAliquota && porQuantidade)
        alerta(pForma.ids[4], subgrupo.toLatin1().constData(), pForma.descricaoAlerta,
               QString::fromUtf8(pForma.alerta));
    grupo(tag, pForma.ids[0]);
    grupo(subgrupo, pForma.ids[1 + classes.indexOf(classe)]);
    campo(TpcnTipoCampo::tcStr, pForma.idCST, "CST", 2, 2, 1, pCST, "Código da situação tributária ");
    if (classe == u"Aliq"_s || (classe == u"Outr"_s && !(porQuantidade && !porAliquota)))
        aliquota();
    else if (classe != u"NT"_s)
        quantidade();
    if (classe != u"NT"_s)
        campo(TpcnTipoCampo::tcDe2, pForma.idValor, pForma.tagValor, 1, 15, 1, v(pValor),
              pForma.descricaoValor);
    grupo(u'/' + subgrupo);
    grupo(u'/' + tag);
}

void TNFeW::GerarContribuicaoST(const TFormaContribuicaoST &pForma, const Currency &pBC,
                                const Currency &pAliquota, const Currency &pQuantidade,
                                const Currency &pValorAliquota, const Currency &pValor,
                                const QString &pIndicador)
{
    if (!positivo({pBC, pAliquota, pQuantidade, pValorAliquota, pValor}))
        return;
    const bool porAliquota = positivo({pAliquota}) || positivo({pBC});
    const bool porQuantidade = positivo({pValorAliquota}) || positivo({pQuantidade});
    if (porAliquota && porQuantidade)
        alerta(pForma.id, pForma.grupo, pForma.descricaoAlerta, QString::fromUtf8(pForma.alerta));
    const QString tag = QString::fromLatin1(pForma.grupo);
    // with both forms filled, each is written in a group of its own
    const auto forma = [&](bool pPorAliquota) {
        grupo(tag, pForma.id);
        if (pPorAliquota) {
            campo(TpcnTipoCampo::tcDe2, pForma.idBC, "vBC", 1, 15, 1, v(pBC),
                  "Valor da BC do ICMS");
            campo(m_valor4ou2, pForma.idAliquota, pForma.tagAliquota, 1, tamP(), 1, v(pAliquota),
                  pForma.descricaoAliquota);
        } else {
            campo(TpcnTipoCampo::tcDe4, pForma.idQuantidade, "qBCProd", 1, 16, 1, v(pQuantidade),
                  "BC da CIDE");
            campo(TpcnTipoCampo::tcDe4, pForma.idValorAliquota, "vAliqProd", 1, 15, 1,
                  v(pValorAliquota), "Valor da alíquota (em reais)");
        }
        campo(TpcnTipoCampo::tcDe2, pForma.idValor, pForma.tagValor, 1, 15, 1, v(pValor),
              pForma.descricaoValor);
        if (m_versaoNum >= 4.00 && !pIndicador.isEmpty())
            campo(TpcnTipoCampo::tcStr, pForma.idIndicador, pForma.tagIndicador, 1, 1, 1,
                  pIndicador, pForma.descricaoIndicador);
        grupo(u'/' + tag);
    };
    if (porAliquota)
        forma(true);
    if (porQuantidade)
        forma(false);
}

void TNFeW::GerarPIS(const TDetCollectionItem &pItem)
{
    const TPIS &pis = pItem.Imposto.PIS;
    GerarContribuicao(formaPIS, CstPisToStr(pis.CST), pis.vBC, pis.pPIS, pis.vPIS, pis.qBCProd,
                      pis.vAliqProd);
}

void TNFeW::GerarPISST(const TDetCollectionItem &pItem)
{
    const TPISST &st = pItem.Imposto.PISST;
    GerarContribuicaoST(formaPISST, st.vBc, st.pPis, st.qBCProd, st.vAliqProd, st.vPIS,
                        IndSomaPISSTToStr(st.indSomaPISST));
}

void TNFeW::GerarCOFINS(const TDetCollectionItem &pItem)
{
    const TCOFINS &cofins = pItem.Imposto.COFINS;
    GerarContribuicao(formaCOFINS, CstCofinsToStr(cofins.CST), cofins.vBC, cofins.pCOFINS,
                      cofins.vCOFINS, cofins.qBCProd, cofins.vAliqProd);
}

void TNFeW::GerarCOFINSST(const TDetCollectionItem &pItem)
{
    const TCOFINSST &st = pItem.Imposto.COFINSST;
    GerarContribuicaoST(formaCOFINSST, st.vBC, st.pCOFINS, st.qBCProd, st.vAliqProd, st.vCOFINS,
                        IndSomaCOFINSSTToStr(st.indSomaCOFINSST));
}

void TNFeW::GerarISSQN(const TDetCollectionItem &pItem)
{
    const TISSQN &iss = pItem.Imposto.ISSQN;
    if (!positivo({iss.vBC, iss.vAliq, iss.vISSQN}) && iss.cMunFG <= 0 && iss.cListServ.isEmpty())
        return;
    grupo(u"ISSQN"_s, "U01");
    campo(TpcnTipoCampo::tcDe2, "U02", "vBC", 1, 15, 1, v(iss.vBC),
          "Valor da Base de Cálculo do ISSQN");
    campo(m_valor4ou2, "U03", "vAliq", 1, tamP(), 1, v(iss.vAliq), "Alíquota");
    campo(TpcnTipoCampo::tcDe2, "U04", "vISSQN", 1, 15, 1, v(iss.vISSQN),
          "Valor do Imposto sobre Serviço de Qualquer Natureza");
    campo(TpcnTipoCampo::tcInt, "U05", "cMunFG", 7, 7, 1, iss.cMunFG, "Código do Município FG");
    if (!ValidaCodigoMunicipio(iss.cMunFG))
        alerta("U05", "cMunFG", "Código do Município FG", conteudoInvalido);
    if (m_versaoNum >= 3.10)
        campo(TpcnTipoCampo::tcStr, "U06", "cListServ", 5, 5, 1, iss.cListServ,
              "Lista Prestação de Serviços");
    else
        campo(TpcnTipoCampo::tcStr, "U06", "cListServ", 3, 4, 1, iss.cListServ,
              "Lista Prestação de Serviços");
    if (m_versaoNum >= 2.00 && m_versaoNum < 3.00)
        campo(TpcnTipoCampo::tcStr, "U07", "cSitTrib", 1, 1, 1, ISSQNcSitTribToStr(iss.cSitTrib),
              "Código de Tributação do ISSQN");
    if (m_versaoNum >= 3.10) {
        campo(TpcnTipoCampo::tcDe2, "U07", "vDeducao", 1, 15, 0, v(iss.vDeducao),
              "Valor da Dedução");
        campo(TpcnTipoCampo::tcDe2, "U08", "vOutro", 1, 15, 0, v(iss.vOutro),
              "Valor Outras Deduções");
        campo(TpcnTipoCampo::tcDe2, "U09", "vDescIncond", 1, 15, 0, v(iss.vDescIncond),
              "Valor Desconto Incondicionado");
        campo(TpcnTipoCampo::tcDe2, "U10", "vDescCond", 1, 15, 0, v(iss.vDescCond),
              "Valor Desconto Condicionado");
        campo(TpcnTipoCampo::tcDe2, "U12", "vISSRet", 1, 15, 0, v(iss.vISSRet),
              "Valor Retenção ISS");
        campo(TpcnTipoCampo::tcStr, "U13", "indISS", 1, 1, 1, indISSToStr(iss.indISS),
              "Indicador da Exigibilidade do ISS");
        campo(TpcnTipoCampo::tcStr, "U14", "cServico", 1, 20, 0, iss.cServico, "Código do Serviço");
        campo(TpcnTipoCampo::tcInt, "U15", "cMun", 1, 7, 0, iss.cMun, "Código IBGE do município");
        campo(TpcnTipoCampo::tcInt, "U16", "cPais", 1, 4, 0, iss.cPais, "Código do País");
        campo(TpcnTipoCampo::tcStr, "U17", "nProcesso", 1, 30, 0, iss.nProcesso,
              "Número do Processo");
        campo(TpcnTipoCampo::tcStr, "U18", "indIncentivo", 1, 1, 1,
              indIncentivoToStr(iss.indIncentivo), "Indicador de Incentivo Fiscal");
    }
    grupo(u"/ISSQN"_s);
}

void TNFeW::GerarICMSUFDest(const TDetCollectionItem &pItem)
{
    const TICMSUFDest &d = pItem.Imposto.ICMSUFDest;
    grupo(u"ICMSUFDest"_s, "NA01");
    campo(TpcnTipoCampo::tcDe2, "NA03", "vBCUFDest", 1, 15, 1, v(d.vBCUFDest),
          "Valor da BC do ICMS na UF do destinatário");
    if (m_versaoNum >= 4.00)
        campo(TpcnTipoCampo::tcDe2, "NA04", "vBCFCPUFDest", 1, 15, 1, v(d.vBCFCPUFDest),
              "Valor da BC do ICMS na UF do destinatário");
    campo(m_valor4ou2, "NA05", "pFCPUFDest", 1, tamP(), 1, v(d.pFCPUFDest),
          "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza");
    campo(m_valor4ou2, "NA07", "pICMSUFDest", 1, tamP(), 1, v(d.pICMSUFDest),
          "Alíquota interna da UF do destinatário");
    campo(TpcnTipoCampo::tcDe2, "NA09", "pICMSInter", 1, 5, 1, v(d.pICMSInter),
          "Alíquota interestadual das UF envolvidas");
    campo(m_valor4ou2, "NA11", "pICMSInterPart", 1, tamP(), 1, v(d.pICMSInterPart),
          "Percentual provisório de partilha entre os Estados");
    campo(TpcnTipoCampo::tcDe2, "NA13", "vFCPUFDest", 1, 15, 1, v(d.vFCPUFDest),
          "Valor do ICMS realtivo ao Fundo de Combate à Pobreza");
    campo(TpcnTipoCampo::tcDe2, "NA15", "vICMSUFDest", 1, 15, 1, v(d.vICMSUFDest),
          "Valor do ICMS de partilha para a UF do destinatário");
    campo(TpcnTipoCampo::tcDe2, "NA17", "vICMSUFRemet", 1, 15, 1, v(d.vICMSUFRemet),
          "Valor do ICMS de partilha para a UF do remetente");
    grupo(u"/ICMSUFDest"_s);
}

void TNFeW::GerarImpostoDevol(const TDetCollectionItem &pItem)
{
    grupo(u"impostoDevol"_s, "U50");
    campo(TpcnTipoCampo::tcDe2, "U51", "pDevol", 1, 5, 1, v(pItem.pDevol),
          "Percentual da Mercadoria Devolvida");
    grupo(u"IPI"_s, "U60");
    campo(TpcnTipoCampo::tcDe2, "U61", "vIPIDevol", 1, 15, 1, v(pItem.vIPIDevol),
          "Valor do IPI Devolvido");
    grupo(u"/IPI"_s);
    grupo(u"/impostoDevol"_s);
}

void TNFeW::GerarObsItem(const TDetCollectionItem &pItem)
{
    if (pItem.obsCont.xTexto.isEmpty() && pItem.obsFisco.xTexto.isEmpty())
        return;
    const auto observacao = [this](const TobsItem &pObs, const QString &pTag, const char *pIdGrupo,
                                   const char *pIdAlerta, const char *pIdTexto) {
        if (pObs.xTexto.isEmpty())
            return;
        grupo(pTag + u" xCampo=\""_s + FiltraTextoXML(pObs.xCampo, Gerador.Opcoes) + u'"',
              pIdGrupo);
        const QString xCampo = pObs.xCampo.trimmed();
        if (xCampo.size() > 20)
            alerta(pIdAlerta, "xCampo", "Identificação do Campo",
                   u"Tamanho maior que o máximo permitido"_s);
        if (xCampo.isEmpty())
            alerta(pIdAlerta, "xCampo", "Identificação do Campo", u"Nenhum valor informado"_s);
        campo(TpcnTipoCampo::tcStr, pIdTexto, "xTexto", 1, 60, 1, pObs.xTexto, "Conteúdo do Campo");
        grupo(u'/' + pTag);
    };
    grupo(u"obsItem"_s, "VA01");
    observacao(pItem.obsCont, u"obsCont"_s, "VA02", "VA03", "VA04");
    observacao(pItem.obsFisco, u"obsFisco"_s, "VA05", "VA06", "VA07");
    grupo(u"/obsItem"_s);
}

void TNFeW::GerarTotal()
{
    const TTotal &total = NFe->Total;
    const TICMSTot &t = total.ICMSTot;
    const auto valor = [this](const char *pID, const char *pTag, int pOcorrencia,
                              const Currency &pValor, const char *pDescricao) {
        campo(TpcnTipoCampo::tcDe2, pID, pTag, 1, 15, pOcorrencia, v(pValor), pDescricao);
    };
    grupo(u"total"_s, "W01");
    grupo(u"ICMSTot"_s, "W02");
    valor("W03", "vBC", 1, t.vBC, "Valor da BC do ICMS");
    valor("W04", "vICMS", 1, t.vICMS, "Valor do ICMS");
    if (m_versaoNum >= 3.10) {
        valor("W04a", "vICMSDeson", 1, t.vICMSDeson, "Valor do ICMS Desoneração");
        valor("W04c", "vFCPUFDest", 0, t.vFCPUFDest, "Valor do ICMS");
        valor("W04e", "vICMSUFDest", 0, t.vICMSUFDest, "Valor do ICMS");
        valor("W04g", "vICMSUFRemet", 0, t.vICMSUFRemet, "Valor do ICMS");
    }
    if (m_versaoNum >= 4.00)
        valor("W04h", "vFCP", 1, t.vFCP,
              "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    valor("W05", "vBCST", 1, t.vBCST, "Valor da BC do ICMS ST");
    valor("W06", "vST", 1, t.vST, "Valor TOTAL Icms substituição Tributária");
    if (m_versaoNum >= 4.00) {
        valor("W06a", "vFCPST", 1, t.vFCPST, "Valor do FCP retido por Substituição Tributária");
        valor("W06b", "vFCPSTRet", 1, t.vFCPSTRet,
              "Valor do FCP retido por Substituição Tributária");
        valor("W06b1", "qBCMono", 0, t.qBCMono, "Quantidade tributada");
        valor("W06c", "vICMSMono", 0, t.vICMSMono, "Valor do ICMS próprio");
        valor("W06c1", "qBCMonoReten", 0, t.qBCMonoReten, "Quantidade tributada sujeita a retenção");
        valor("W06d", "vICMSMonoReten", 0, t.vICMSMonoReten, "Valor do ICMS com retenção");
        valor("W06d1", "qBCMonoRet", 0, t.qBCMonoRet, "Quantidade tributada retida anteriormente");
        valor("W06e", "vICMSMonoRet", 0, t.vICMSMonoRet, "Valor do ICMS retido anteriormente");
    }
    valor("W07", "vProd", 1, t.vProd, "Valor Total Bruto dos Produtos ou Serviços");
    valor("W08", "vFrete", 1, t.vFrete, "Valor Total do Frete");
    valor("W09", "vSeg", 1, t.vSeg, "Valor Total do Seguro");
    valor("W10", "vDesc", 1, t.vDesc, "Valor do desconto");
    valor("W11", "vII", 1, t.vII, "Valor do Imposto de Importação");
    valor("W12", "vIPI", 1, t.vIPI, "Valor do Imposto sobre Produtos Industrializados");
    if (m_versaoNum >= 4.00)
        valor("W12a", "vIPIDevol", 1, t.vIPIDevol, "Valor do IPI Devolvido");
    valor("W13", "vPIS", 1, t.vPIS, "Valor do PIS");
    valor("W14", "vCOFINS", 1, t.vCOFINS, "Valor do COFINS");
    valor("W15", "vOutro", 1, t.vOutro, "Outras Despesas Acessórias");
    valor("W16", "vNF", 1, t.vNF, "Valor Total do DF-e");
    valor("W16a", "vTotTrib", 0, t.vTotTrib, "Valor Aproximado Total de Tributos");
    grupo(u"/ICMSTot"_s);

    const TISSQNtot &iss = total.ISSQNtot;
    if (positivo({iss.vServ, iss.vBC, iss.vISS, iss.vPIS, iss.vCOFINS})) {
        grupo(u"ISSQNtot"_s, "W17");
        valor("W18", "vServ", 0, iss.vServ,
              "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor "
              "do Serviço");
        valor("W19", "vBC", 0, iss.vBC, "Valor da BC do ICMS");
        valor("W20", "vISS", 0, iss.vISS, "Valor do Imposto sobre Serviço");
        valor("W21", "vPIS", 0, iss.vPIS, "Valor do PIS");
        valor("W22", "vCOFINS", 0, iss.vCOFINS, "Valor do COFINS");
        if (m_versaoNum >= 3.10) {
            campo(TpcnTipoCampo::tcDat, "W22a", "dCompet", 10, 10, 1, iss.dCompet,
                  "Data da Prestação do Serviço");
            valor("W22b", "vDeducao", 0, iss.vDeducao, "Valor da Dedução");
            valor("W22c", "vOutro", 0, iss.vOutro, "Valor Outras Deduções");
            valor("W22d", "vDescIncond", 0, iss.vDescIncond, "Valor Desconto Incondicionado");
            valor("W22e", "vDescCond", 0, iss.vDescCond, "Valor Desconto Condicionado");
            valor("W22f", "vISSRet", 0, iss.vISSRet, "Valor Retenção ISS");
            if (iss.cRegTrib != TpcnRegTribISSQN::RTISSNenhum)
                campo(TpcnTipoCampo::tcStr, "W22g", "cRegTrib", 1, 1, 0,
                      RegTribISSQNToStr(iss.cRegTrib), "Código do Regime Especial de Tributação");
        }
        grupo(u"/ISSQNtot"_s);
    }

    const TretTrib &ret = total.retTrib;
    if (positivo({ret.vRetPIS, ret.vRetCOFINS, ret.vRetCSLL, ret.vBCIRRF, ret.vIRRF,
                  ret.vBCRetPrev, ret.vRetPrev})) {
        grupo(u"retTrib"_s, "W23");
        valor("W24", "vRetPIS", 0, ret.vRetPIS, "Valor Retido do PIS");
        valor("W25", "vRetCOFINS", 0, ret.vRetCOFINS, "Valor Retido do COFINS");
        valor("W26", "vRetCSLL", 0, ret.vRetCSLL,
              "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO");
        valor("W27", "vBCIRRF", 0, ret.vBCIRRF, "Base de Cálculo do IRRF");
        valor("W28", "vIRRF", 0, ret.vIRRF, "Valor do Imposto de Renda Retido na Fonte");
        valor("W29", "vBCRetPrev", 0, ret.vBCRetPrev,
              "Base de Cálculo da Retenção da Previdência Social");
        valor("W30", "vRetPrev", 0, ret.vRetPrev, "Valor da Retenção da Previdência Social");
        grupo(u"/retTrib"_s);
    }
    grupo(u"/total"_s);
}

void TNFeW::GerarTransp()
{
    const TTransp &transp = NFe->Transp;
    grupo(u"transp"_s, "X01");
    campo(TpcnTipoCampo::tcStr, "X02", "modFrete", 1, 1, 1, ModalidadeFreteToStr(transp.modFrete),
          "Modalidade do Frete");
    const TTransporta &t = transp.Transporta;
    if (!(t.CNPJCPF + t.xNome + t.IE + t.xEnder + t.xMun + t.UF).trimmed().isEmpty()) {
        grupo(u"transporta"_s, "X03");
        if (!t.CNPJCPF.trimmed().isEmpty())
            Gerador.wCampoCNPJCPF(u"X04"_s, u"X05"_s, t.CNPJCPF, true, true);
        campo(TpcnTipoCampo::tcStr, "X06", "xNome", 1, 60, 0, t.xNome, "Razão social ou Nome");
        campo(TpcnTipoCampo::tcStr, "X07", "IE", 2, 14, 0,
              t.IE.trimmed() == u"ISENTO"_s ? t.IE.trimmed() : digitos(t.IE), "Inscrição Estadual");
        campo(TpcnTipoCampo::tcStr, "X08", "xEnder", 1, 60, 0, t.xEnder, "Endereço Completo");
        campo(TpcnTipoCampo::tcStr, "X09", "xMun", 1, 60, 0, t.xMun, "Nome do município");
        if (!t.UF.trimmed().isEmpty()) {
            campo(TpcnTipoCampo::tcStr, "X10", "UF", 1, 2, 0, t.UF, "Sigla da UF");
            if (!ValidaUF(t.UF))
                alerta("X10", "UF", "Sigla da UF", conteudoInvalido);
        }
        grupo(u"/transporta"_s);
    }
    const TretTransp &r = transp.retTransp;
    if (positivo({r.vServ, r.vBCRet, r.pICMSRet, r.vICMSRet}) || !r.CFOP.trimmed().isEmpty()
        || r.cMunFG >= 1) {
        grupo(u"retTransp"_s, "X11");
        campo(TpcnTipoCampo::tcDe2, "X12", "vServ", 1, 15, 1, v(r.vServ),
              "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor "
              "do Serviço");
        campo(TpcnTipoCampo::tcDe2, "X13", "vBCRet", 1, 15, 1, v(r.vBCRet),
              "BC da Retenção do ICMS");
        campo(TpcnTipoCampo::tcDe2, "X14", "pICMSRet", 1, 5, 1, v(r.pICMSRet),
              "Alíquota da Retenção");
        campo(TpcnTipoCampo::tcDe2, "X15", "vICMSRet", 1, 15, 1, v(r.vICMSRet),
              "Valor do ICMS Retido");
        campo(TpcnTipoCampo::tcEsp, "X16", "CFOP", 4, 4, 1, digitos(r.CFOP), "CFOP");
        campo(TpcnTipoCampo::tcStr, "X17", "cMunFG", 7, 7, 1, QString::number(r.cMunFG),
              "Código do Município FG");
        if (!ValidaCodigoMunicipio(r.cMunFG))
            alerta("X17", "cMunFG", "Código do Município FG", conteudoInvalido);
        grupo(u"/retTransp"_s);
    }
    const auto veiculo = [this](const TVeiculo &pVeiculo, const QString &pTag, const char *pIdGrupo,
                                const char *pIdPlaca, const char *pIdUF, const char *pIdRNTC) {
        grupo(pTag, pIdGrupo);
        campo(TpcnTipoCampo::tcStr, pIdPlaca, "placa", 6, 7, 1, pVeiculo.placa, "Placa do Veículo");
        campo(TpcnTipoCampo::tcStr, pIdUF, "UF", 2, 2, 0, pVeiculo.UF, "Sigla da UF");
        if (!pVeiculo.UF.isEmpty() && !ValidaUF(pVeiculo.UF))
            alerta(pIdUF, "UF", "Sigla da UF", conteudoInvalido);
        campo(TpcnTipoCampo::tcStr, pIdRNTC, "RNTC", 1, 20, 0, pVeiculo.RNTC,
              "Registro Nacional de Transportador de Carga (ANTT)");
        grupo(u'/' + pTag);
    };
    const TveicTransp &veic = transp.veicTransp;
    if (!(veic.placa + veic.UF + veic.RNTC).trimmed().isEmpty())
        veiculo(veic, u"veicTransp"_s, "X18", "X19", "X20", "X21");
    for (const TReboqueCollectionItem &reboque : transp.Reboque)
        veiculo(reboque, u"reboque"_s, "X22", "X23", "X24", "X25");
    if (transp.Reboque.Count() > 5)
        alertaOcorrencias("X22", "reboque", "", 5);
    campo(TpcnTipoCampo::tcStr, "X25a", "vagao", 1, 20, 0, transp.vagao, "Identificação do vagão");
    campo(TpcnTipoCampo::tcStr, "X25b", "balsa", 1, 20, 0, transp.balsa, "Identificação da balsa");
    for (const TVolCollectionItem &vol : transp.Vol) {
        grupo(u"vol"_s, "X26");
        campo(TpcnTipoCampo::tcInt, "X27", "qVol", 1, 15, 1, vol.qVol,
              "Quantidade de volumes transportados");
        campo(TpcnTipoCampo::tcStr, "X28", "esp", 1, 60, 0, vol.esp,
              "Espécie dos volumes transportados");
        campo(TpcnTipoCampo::tcStr, "X29", "marca", 1, 60, 0, vol.marca,
              "Marca dos volumes transportados");
        campo(TpcnTipoCampo::tcStr, "X30", "nVol", 1, 60, 0, vol.nVol,
              "Numeração dos volumes transportados");
        campo(TpcnTipoCampo::tcDe3, "X31", "pesoL", 1, 15, 0, v(vol.pesoL), "Peso Líquido (em kg)");
        campo(TpcnTipoCampo::tcDe3, "X32", "pesoB", 1, 15, 0, v(vol.pesoB), "Peso Bruto (em kg)");
        for (const TLacresCollectionItem &lacre : vol.Lacres) {
            grupo(u"lacres"_s, "X33");
            campo(TpcnTipoCampo::tcStr, "X34", "nLacre", 1, 60, 1, lacre.nLacre,
                  "Número dos Lacres");
            grupo(u"/lacres"_s);
        }
        grupo(u"/vol"_s);
    }
    grupo(u"/transp"_s);
}

void TNFeW::GerarCobr()
{
    const TCobr &cobr = NFe->Cobr;
    const TFat &fat = cobr.Fat;
    const bool comFatura = !fat.nFat.trimmed().isEmpty() || positivo({fat.vOrig, fat.vDesc, fat.vLiq});
    if (!comFatura && cobr.Dup.Count() == 0)
        return;
    grupo(u"cobr"_s, "Y01");
    if (comFatura) {
        const int ocorrencia = Opcoes.CamposFatObrigatorios && m_versaoNum >= 4.00 ? 1 : 0;
        grupo(u"fat"_s, "Y02");
        campo(TpcnTipoCampo::tcStr, "Y03", "nFat", 1, 60, ocorrencia, fat.nFat, "Número da fatura");
        campo(TpcnTipoCampo::tcDe2, "Y04", "vOrig", 1, 15, ocorrencia, v(fat.vOrig),
              "Valor Original da Fatura");
        campo(TpcnTipoCampo::tcDe2, "Y05", "vDesc", 1, 15, ocorrencia, v(fat.vDesc),
              "Valor do desconto");
        campo(TpcnTipoCampo::tcDe2, "Y06", "vLiq", 1, 15, ocorrencia, v(fat.vLiq),
              "Valor Líquido da Fatura");
        grupo(u"/fat"_s);
    }
    const int ocorrenciaDup = m_versaoNum >= 4.00 ? 1 : 0;
    for (const TDupCollectionItem &dup : cobr.Dup) {
        grupo(u"dup"_s, "Y07");
        campo(TpcnTipoCampo::tcStr, "Y08", "nDup", 1, 60, ocorrenciaDup, dup.nDup,
              "Número da duplicata");
        campo(TpcnTipoCampo::tcDat, "Y09", "dVenc", 10, 10, ocorrenciaDup, dup.dVenc,
              "Data de vencimento");
        campo(TpcnTipoCampo::tcDe2, "Y10", "vDup", 1, 15, 1, v(dup.vDup), "Valor da duplicata");
        grupo(u"/dup"_s);
    }
    if (cobr.Dup.Count() > 120)
        alertaOcorrencias("Y07", "dup", "Numero do item", 120);
    grupo(u"/cobr"_s);
}

void TNFeW::GerarPag()
{
    const TpagCollection &pagamentos = NFe->pag;
    const bool v400 = m_versaoNum >= 4.00;
    if (v400)
        grupo(u"pag"_s, "YA01");
    for (const TpagCollectionItem &pag : pagamentos) {
        grupo(v400 ? u"detPag"_s : u"pag"_s, v400 ? "YA01a" : "YA01");
        if (v400)
            campo(TpcnTipoCampo::tcStr, "YA01b", "indPag", 1, 1, 0,
                  IndicadorPagamentoToStr(pag.indPag), "Indicador da forma de pagamento");
        campo(TpcnTipoCampo::tcStr, "YA02", "tPag", 2, 2, 1, FormaPagamentoToStr(pag.tPag),
              "Forma de Pagamento");
        campo(TpcnTipoCampo::tcStr, "YA02a", "xPag", 2, 60, 0, pag.xPag,
              "Descrição da forma de Pagamento");
        campo(TpcnTipoCampo::tcDe2, "YA03", "vPag", 1, 15, 1, v(pag.vPag), "Valor do Pagamento");
        campo(TpcnTipoCampo::tcDat, "YA03a", "dPag", 10, 10, 0, pag.dPag,
              "Data de pagamento do Documento de Arrecadação");
        if (!pag.CNPJPag.isEmpty() || !pag.UFPag.isEmpty()) {
            campo(TpcnTipoCampo::tcStr, "YA03c", "CNPJPag", 14, 14, 1, pag.CNPJPag,
                  "CNPJ Transacional do Pagamento");
            campo(TpcnTipoCampo::tcStr, "YA03d", "UFPag", 2, 2, 1, pag.UFPag,
                  "UF do CNPJ do estabelecimento onde o pagamento foi "
                  "processado/transacionado/recebido");
        }
        if (pag.tpIntegra != TtpIntegra::tiNaoInformado) {
            grupo(u"card"_s, "YA04");
            campo(TpcnTipoCampo::tcStr, "YA04a", "tpIntegra", 1, 1, 1, tpIntegraToStr(pag.tpIntegra),
                  "Tipo de Integração para pagamento");
            campo(TpcnTipoCampo::tcStr, "YA05", "CNPJ", 14, 14, 0, pag.CNPJ, "CNPJ(MF)");
            campo(TpcnTipoCampo::tcStr, "YA06", "tBand", 2, 2, 0, BandeiraCartaoToStr(pag.tBand),
                  "Bandeira da Operadora de Cartão");
            campo(TpcnTipoCampo::tcStr, "YA07", "cAut", 1, 128, 0, pag.cAut,
                  "Número da Autorização");
            campo(TpcnTipoCampo::tcStr, "YA07a", "CNPJReceb", 14, 14, 0, pag.CNPJReceb,
                  "CNPJ do beneficiário do pagamento");
            campo(TpcnTipoCampo::tcStr, "YA07b", "idTermPag", 0, 40, 0, pag.idTermPag,
                  "Identificador do terminal de pagamento");
            grupo(u"/card"_s);
        }
        grupo(v400 ? u"/detPag"_s : u"/pag"_s);
    }
    if (v400) {
        campo(TpcnTipoCampo::tcDe2, "YA09", "vTroco", 1, 15, 0, v(pagamentos.vTroco),
              "Valor do Pagamento");
        grupo(u"/pag"_s);
    }
    if (pagamentos.Count() > 100)
        alertaOcorrencias("YA01", "pag", "", 100);
}

void TNFeW::GerarInfIntermed()
{
    const TinfIntermed &intermed = NFe->infIntermed;
    if ((intermed.CNPJ.trimmed() + intermed.idCadIntTran.trimmed()).isEmpty())
        return;
    grupo(u"infIntermed"_s, "YB01");
    campo(TpcnTipoCampo::tcStr, "YB02", "CNPJ", 14, 14, 1, intermed.CNPJ,
          "CNPJ do Intermediador da Transação");
    campo(TpcnTipoCampo::tcStr, "YB03", "idCadIntTran", 2, 60, 1, intermed.idCadIntTran,
          "Nome do usuário ou identificação do perfil do vendedor no site do intermediador");
    grupo(u"/infIntermed"_s);
}

void TNFeW::GerarInfAdic()
{
    const TInfAdic &info = NFe->InfAdic;
    if (info.infAdFisco.trimmed().isEmpty() && info.infCpl.trimmed().isEmpty()
        && info.obsCont.Count() == 0 && info.obsFisco.Count() == 0 && info.procRef.Count() == 0)
        return;
    grupo(u"infAdic"_s, "Z01");
    campo(TpcnTipoCampo::tcStr, "Z02", "infAdFisco", 1, 2000, 0, info.infAdFisco,
          "Informações adicionais de interesse do Fisco");
    campo(TpcnTipoCampo::tcStr, "Z03", "infCpl", 1, 5000, 0, info.infCpl,
          "Informações complementares de interesse do Contribuinte");
    const auto observacoes = [this](const TobsContCollection &pLista, const QString &pTag,
                                    bool pAparar, const char *pIdGrupo, const char *pDescricao,
                                    const char *pIdAlerta, const char *pIdTexto) {
        if (pLista.Count() > 10)
            alertaOcorrencias(pIdGrupo, pTag.toLatin1().constData(), pDescricao, 10);
        for (const TObservacao &obs : pLista) {
            const QString xCampo = pAparar ? obs.xCampo.trimmed() : obs.xCampo;
            grupo(pTag + u" xCampo=\""_s + FiltraTextoXML(xCampo, Gerador.Opcoes) + u'"',
                  pIdGrupo);
            if (obs.xCampo.trimmed().size() > 20)
                alerta(pIdAlerta, "xCampo", "Identificação do Campo",
                       u"Tamanho maior que o máximo permitido"_s);
            if (obs.xCampo.trimmed().isEmpty())
                alerta(pIdAlerta, "xCampo", "Identificação do Campo",
                       u"Nenhum valor informado"_s);
            campo(TpcnTipoCampo::tcStr, pIdTexto, "xTexto", 1, 60, 1, obs.xTexto,
                  "Conteúdo do Campo");
            grupo(u'/' + pTag);
        }
    };
    observacoes(info.obsCont, u"obsCont"_s, false, "Z04", "Observações de interesse do Contribuite",
                "ZO5", "Z06");
    observacoes(info.obsFisco, u"obsFisco"_s, true, "Z07", "Observações de interesse do Fisco",
                "ZO8", "Z09");
    for (const TprocRefCollectionItem &processo : info.procRef) {
        grupo(u"procRef"_s, "Z10");
        campo(TpcnTipoCampo::tcStr, "Z11", "nProc", 1, 60, 1, processo.nProc,
              "Identificador do processo ou ato concessório");
        campo(TpcnTipoCampo::tcStr, "Z12", "indProc", 1, 1, 1,
              IndicadorProcessoToStr(processo.indProc), "Indicador da origem do processo");
        if (processo.tpAto != TtpAto::taNenhum)
            campo(TpcnTipoCampo::tcStr, "Z13", "tpAto", 2, 2, 0, tpAtoToStr(processo.tpAto),
                  "Tipo do Ato Concessório");
        grupo(u"/procRef"_s);
    }
    if (info.procRef.Count() > 100)
        alertaOcorrencias("Z10", "procRef", "", 100);
    grupo(u"/infAdic"_s);
}

void TNFeW::GerarExporta()
{
    const TExporta &e = NFe->exporta;
    if (m_versaoNum >= 3.10) {
        if ((e.UFSaidaPais.trimmed() + e.xLocExporta.trimmed()).isEmpty())
            return;
        grupo(u"exporta"_s, "ZA01");
        campo(TpcnTipoCampo::tcStr, "ZA02", "UFSaidaPais", 2, 2, 1, e.UFSaidaPais,
              "Sigla da UF onde ocorrerá o embarque dos produtos");
        if (!ValidaUF(e.UFSaidaPais))
            alerta("ZA02", "UFSaidaPais", "Sigla da UF onde ocorrerá o embarque dos produtos",
                   conteudoInvalido);
        campo(TpcnTipoCampo::tcStr, "ZA03", "xLocExporta", 1, 60, 1, e.xLocExporta,
              "Local onde ocorrerá o embarque dos produtos");
        campo(TpcnTipoCampo::tcStr, "ZA04", "xLocDespacho", 1, 60, 0, e.xLocDespacho,
              "Local de Despacho");
    } else {
        if ((e.UFembarq.trimmed() + e.xLocEmbarq.trimmed()).isEmpty())
            return;
        grupo(u"exporta"_s, "ZA01");
        campo(TpcnTipoCampo::tcStr, "ZA02", "UFEmbarq", 2, 2, 1, e.UFembarq,
              "Sigla da UF onde ocorrerá o embarque dos produtos");
        if (!ValidaUF(e.UFembarq))
            alerta("ZA02", "UFEmbarq", "Sigla da UF onde ocorrerá o embarque dos produtos",
                   conteudoInvalido);
        campo(TpcnTipoCampo::tcStr, "ZA03", "xLocEmbarq", 1, 60, 1, e.xLocEmbarq,
              "Local onde ocorrerá o embarque dos produtos");
    }
    grupo(u"/exporta"_s);
}

void TNFeW::GerarCompra()
{
    const TCompra &c = NFe->compra;
    if ((c.xNEmp.trimmed() + c.xPed.trimmed() + c.xCont.trimmed()).isEmpty())
        return;
    grupo(u"compra"_s, "ZB01");
    campo(TpcnTipoCampo::tcStr, "ZB02", "xNEmp", 1, 22, 0, c.xNEmp, "Nota de Empenho");
    campo(TpcnTipoCampo::tcStr, "ZB03", "xPed", 1, 60, 0, c.xPed, "Pedido");
    campo(TpcnTipoCampo::tcStr, "ZB04", "xCont", 1, 60, 0, c.xCont, "Contrato");
    grupo(u"/compra"_s);
}

void TNFeW::GerarCana()
{
    const Tcana &cana = NFe->cana;
    if (cana.safra.trimmed().isEmpty() && cana.ref.trimmed().isEmpty() && cana.fordia.Count() == 0
        && cana.deduc.Count() == 0)
        return;
    grupo(u"cana"_s, "ZC01");
    campo(TpcnTipoCampo::tcStr, "ZC02", "safra", 4, 9, 0, cana.safra, "Identificação da safra");
    campo(TpcnTipoCampo::tcStr, "ZC03", "ref", 4, 9, 0, cana.ref, "Mês e ano de referência");
    if (cana.fordia.Count() > 31)
        alertaOcorrencias("ZC04", "forDia", "", 31);
    for (const TForDiaCollectionItem &dia : cana.fordia) {
        grupo(u"forDia dia=\""_s + QString::number(dia.dia) + u'"', "ZC04");
        campo(TpcnTipoCampo::tcDe10, "ZC06", "qtde", 11, 21, 1, v(dia.qtde), "Quantidade");
        grupo(u"/forDia"_s);
    }
    campo(TpcnTipoCampo::tcDe10, "ZC07", "qTotMes", 1, 21, 1, cana.qTotMes,
          "Quantidade Total do Mês");
    campo(TpcnTipoCampo::tcDe10, "ZC08", "qTotAnt", 1, 21, 1, cana.qTotAnt,
          "Quantidade Total Anterior");
    campo(TpcnTipoCampo::tcDe10, "ZC09", "qTotGer", 1, 21, 1, cana.qTotGer,
          "Quantidade Total Geral");
    if (cana.deduc.Count() > 10)
        alertaOcorrencias("ZC10", "deduc", "", 10);
    for (const TDeducCollectionItem &deducao : cana.deduc) {
        grupo(u"deduc"_s, "ZC10");
        campo(TpcnTipoCampo::tcStr, "ZC11", "xDed", 1, 60, 1, deducao.xDed, "Descrição da Dedução");
        campo(TpcnTipoCampo::tcDe2, "ZC12", "vDed", 1, 15, 1, v(deducao.vDed), "Valor da Dedução");
        grupo(u"/deduc"_s);
    }
    campo(TpcnTipoCampo::tcDe2, "ZC13", "vFor", 1, 15, 1, v(cana.vFor), "Valor dos Fornecimentos");
    campo(TpcnTipoCampo::tcDe2, "ZC14", "vTotDed", 1, 15, 1, v(cana.vTotDed),
          "Valor Total da Dedução");
    campo(TpcnTipoCampo::tcDe2, "ZC15", "vLiqFor", 1, 15, 1, v(cana.vLiqFor),
          "Valor Líquido dos Fornecimentos");
    grupo(u"/cana"_s);
}

void TNFeW::GerarInfRespTec()
{
    const TinfRespTec &resp = NFe->infRespTec;
    if (resp.CNPJ.isEmpty())
        return;
    grupo(u"infRespTec"_s, "#081");
    Gerador.wCampoCNPJ(u"#82"_s, resp.CNPJ, 1058, true);
    campo(TpcnTipoCampo::tcStr, "#083", "xContato", 2, 60, 1, resp.xContato,
          "Nome da pessoa a ser contatada");
    campo(TpcnTipoCampo::tcStr, "#084", "email", 6, 60, 1, resp.email, "Endereço de E-mail");
    campo(TpcnTipoCampo::tcStr, "#085", "fone", 7, 12, 1, resp.fone, "Telefone");
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        campo(TpcnTipoCampo::tcInt, "#086", "idCSRT", 2, 2, 1, IdCSRT,
              "Identificador do código de segurança do responsável técnico");
        campo(TpcnTipoCampo::tcStr, "#087", "hashCSRT", 28, 28, 1, GerarHashCSRT(CSRT, m_chave),
              "Hash do token do código de segurança do responsável técnico");
    }
    grupo(u"/infRespTec"_s);
}

void TNFeW::GerarInfNFeSupl()
{
    const TinfNFeSupl &supl = NFe->infNFeSupl;
    if (supl.qrCode.isEmpty())
        return;
    grupo(u"infNFeSupl"_s, "ZX01");
    const QString qrCode = supl.qrCode.contains(u"?p="_s)
                               ? supl.qrCode
                               : u"<![CDATA["_s + supl.qrCode + u"]]>"_s;
    campo(TpcnTipoCampo::tcStr, "ZX02", "qrCode", 100, 600, 1, qrCode,
          "Texto com o QR-Code impresso no DANFE NFC-e.", false);
    if (m_versaoNum >= 4.00)
        campo(TpcnTipoCampo::tcStr, "ZX03", "urlChave", 21, 85, 1, supl.urlChave,
              "URL de consulta por chave de acesso a ser impressa no DANFE NFC-e", false);
    grupo(u"/infNFeSupl"_s);
}

void TNFeW::GerarDetProdVeiculo(const TProd &pProd)
{
    const TveicProd &veiculo = pProd.veicProd;
    if (veiculo.chassi.trimmed().isEmpty())
        return;
    const bool v200 = m_versaoNum >= 2.00;
    grupo(u"veicProd"_s, "J01");
    campo(TpcnTipoCampo::tcStr, "J02", "tpOp", 1, 1, 1, TipoOperacaoToStr(veiculo.tpOP),
          "Tipo da operação");
    campo(TpcnTipoCampo::tcStr, "J03", "chassi", 17, 17, 1, veiculo.chassi, "Número do chassi");
    campo(TpcnTipoCampo::tcStr, "J04", "cCor", 1, 4, 1, veiculo.cCor, "Cor do Veículo");
    campo(TpcnTipoCampo::tcStr, "J05", "xCor", 1, 40, 1, veiculo.xCor, "Descrição da Cor");
    campo(TpcnTipoCampo::tcStr, "J06", "pot", 1, 4, 1, veiculo.pot, "Potência Motor");
    if (v200)
        campo(TpcnTipoCampo::tcStr, "J07", "cilin", 1, 4, 1, veiculo.Cilin, "Cilindradas");
    else
        campo(TpcnTipoCampo::tcStr, "J07", "CM3", 4, 4, 1, veiculo.Cilin, "Cilindradas");
    campo(TpcnTipoCampo::tcStr, "J08", "pesoL", 0, 9, 1, veiculo.pesoL, "Peso Líquido (em kg)");
    campo(TpcnTipoCampo::tcStr, "J09", "pesoB", 0, 9, 1, veiculo.pesoB, "Peso Bruto (em kg)");
    campo(TpcnTipoCampo::tcStr, "J10", "nSerie", 0, 9, 1, veiculo.nSerie, "Número de série");
    campo(TpcnTipoCampo::tcStr, "J11", "tpComb", 1, 2, 1, veiculo.tpComb, "Tipo de combustível");
    campo(TpcnTipoCampo::tcStr, "J12", "nMotor", 0, 21, 1, veiculo.nMotor, "Número de Motor");
    if (v200)
        campo(TpcnTipoCampo::tcStr, "J13", "CMT", 1, 9, 1, veiculo.CMT,
              "Capacidade Máxima de Tração");
    else
        campo(TpcnTipoCampo::tcStr, "J13", "CMKG", 9, 9, 1, veiculo.CMT,
              "Capacidade Máxima de Tração");
    campo(TpcnTipoCampo::tcStr, "J14", "dist", 0, 4, 1, veiculo.dist, "Distância entre os eixos");
    campo(TpcnTipoCampo::tcInt, "J16", "anoMod", 0, 4, 1, veiculo.anoMod,
          "Ano do Modelo de Fabricação");
    campo(TpcnTipoCampo::tcInt, "J17", "anoFab", 0, 4, 1, veiculo.anoFab, "Ano de Fabricação");
    campo(TpcnTipoCampo::tcStr, "J18", "tpPint", 0, 1, 1, veiculo.tpPint, "Tipo de Pintura");
    campo(TpcnTipoCampo::tcInt, "J19", "tpVeic", 0, 2, 1, veiculo.tpVeic, "Tipo de Veículo");
    campo(TpcnTipoCampo::tcInt, "J20", "espVeic", 0, 1, 1, veiculo.espVeic, "Espécie de veículo");
    campo(TpcnTipoCampo::tcStr, "J21", "VIN", 0, 1, 1, veiculo.VIN, "Condição do VIN");
    campo(TpcnTipoCampo::tcStr, "J22", "condVeic", 0, 1, 1, CondicaoVeiculoToStr(veiculo.condVeic),
          "Condições do Veículo");
    campo(TpcnTipoCampo::tcStr, "J23", "cMod", 0, 6, 1, veiculo.cMod, "Modelo do Veículo");
    if (v200) {
        campo(TpcnTipoCampo::tcStr, "J24", "cCorDENATRAN", 0, 2, 1, veiculo.cCorDENATRAN,
              "Código da Cor DENATRAN");
        campo(TpcnTipoCampo::tcInt, "J25", "lota", 1, 3, 1, veiculo.lota, "Indicador de lotação");
        campo(TpcnTipoCampo::tcInt, "J26", "tpRest", 1, 1, 1, veiculo.tpRest, "Restrição");
    }
    grupo(u"/veicProd"_s);
}

void TNFeW::GerarDetProdMed(const TProd &pProd)
{
    const bool v400 = m_versaoNum >= 4.00;
    for (const TMedCollectionItem &med : pProd.med) {
        grupo(u"med"_s, "K01");
        if (v400) {
            campo(TpcnTipoCampo::tcStr, "K01a", "cProdANVISA", 6, 13, 1, med.cProdANVISA,
                  "Código de Produto da ANVISA");
            if (med.cProdANVISA.size() == 6 && med.cProdANVISA != u"ISENTO"_s)
                alerta("K01a", "cProdANVISA", "Código de Produto da ANVISA", u"Valor inválido."_s);
            campo(TpcnTipoCampo::tcStr, "K01b", "xMotivoIsencao", 1, 255, 0, med.xMotivoIsencao,
                  "Código de Produto da ANVISA");
        } else {
            campo(TpcnTipoCampo::tcStr, "K02", "nLote", 1, 20, 1, med.nLote,
                  "Número do Lote do medicamento");
            campo(TpcnTipoCampo::tcDe3, "K03", "qLote", 0, 11, 1, v(med.qLote),
                  "Quantidade de produto no Lote do medicamento");
            campo(TpcnTipoCampo::tcDat, "K04", "dFab", 10, 10, 1, med.dFab, "Data de fabricação");
            campo(TpcnTipoCampo::tcDat, "K05", "dVal", 10, 10, 1, med.dVal, "Data de validade");
        }
        campo(TpcnTipoCampo::tcDe2, "K06", "vPMC", 0, 15, 1, v(med.vPMC),
              "Preço Máximo ao Consumidor");
        grupo(u"/med"_s);
    }
    const int maximo = v400 ? 1 : 500;
    if (pProd.med.Count() > maximo)
        alertaOcorrencias("K01", "med", "Numero do item", maximo);
}

void TNFeW::GerarDetProdArma(const TProd &pProd)
{
    for (const TArmaCollectionItem &arma : pProd.arma) {
        grupo(u"arma"_s, "L01");
        campo(TpcnTipoCampo::tcStr, "L02", "tpArma", 1, 1, 1, TipoArmaToStr(arma.tpArma),
              "Indicador do tipo de arma de fogo");
        campo(TpcnTipoCampo::tcStr, "L03", "nSerie", 1, 15, 1, arma.nSerie, "Número de série");
        campo(TpcnTipoCampo::tcStr, "L04", "nCano", 1, 15, 1, arma.nCano, "Numero de série do cano");
        campo(TpcnTipoCampo::tcStr, "L05", "descr", 1, 256, 1, arma.descr, "Descrição completa");
        grupo(u"/arma"_s);
    }
    if (pProd.arma.Count() > 500)
        alertaOcorrencias("L01", "arma", "Numero do item", 500);
}

void TNFeW::GerarDetProdComb(const TProd &pProd)
{
    const TComb &comb = pProd.comb;
    if (comb.cProdANP <= 0)
        return;
    const bool v400 = m_versaoNum >= 4.00;
    grupo(u"comb"_s, "L01");
    campo(TpcnTipoCampo::tcInt, "L102", "cProdANP", 9, 9, 1, comb.cProdANP, "Código do produto ANP");
    if (!v400)
        campo(TpcnTipoCampo::tcDe4, "L102a", "pMixGN", 0, 6, 0, v(comb.pMixGN),
              "Percentual de Gás Natural");
    if (v400) {
        campo(TpcnTipoCampo::tcStr, "LA03", "descANP", 2, 95, 1, comb.descANP,
              "Descrição do produto conforme ANP");
        if (comb.cProdANP == 210203001) {
            // a whole 100 is written with two places, as the authority's validation expects
            const auto percentual = [this](const char *pID, const char *pTag, const Currency &pValor,
                                           const char *pDescricao) {
                if (pValor.escalado() == 100 * 10000)
                    campo(TpcnTipoCampo::tcDe2, pID, pTag, 1, 7, 0, v(pValor), pDescricao);
                else
                    campo(TpcnTipoCampo::tcDe4, pID, pTag, 1, 7, 1, v(pValor), pDescricao);
            };
            percentual("LA03a", "pGLP", comb.pGLP,
                       "Percentual do GLP derivado do petróleo no produto GLP");
            percentual("LA03b", "pGNn", comb.pGNn,
                       "Percentual de Gás Natural Nacional – GLGNn para o produto GLP");
            percentual("LA03c", "pGNi", comb.pGNi,
                       "Percentual de Gás Natural Importado – GLGNi para o produto GLP");
            campo(TpcnTipoCampo::tcDe2, "LA03d", "vPart", 1, 15, 1, v(comb.vPart),
                  "Valor de partida");
        }
    }
    if (!comb.CODIF.trimmed().isEmpty())
        campo(TpcnTipoCampo::tcEsp, "L103", "CODIF", 0, 21, 1, comb.CODIF,
              "Código de autorização / registro do CODIF");
    if (comb.qTemp.escalado() != 0)
        campo(TpcnTipoCampo::tcDe4, "L104", "qTemp", 1, 16, 1, v(comb.qTemp),
              "Quantidade de combustível faturada à temperatura ambiente.");
    const auto cide = [this, &comb] {
        if (!positivo({comb.CIDE.qBCProd, comb.CIDE.vAliqProd, comb.CIDE.vCIDE}))
            return;
        grupo(u"CIDE"_s, "L105");
        campo(TpcnTipoCampo::tcDe4, "L106", "qBCProd", 1, 16, 1, v(comb.CIDE.qBCProd), "BC da CIDE");
        campo(TpcnTipoCampo::tcDe4, "L107", "vAliqProd", 1, 15, 1, v(comb.CIDE.vAliqProd),
              "Valor da alíquota (em reais)");
        campo(TpcnTipoCampo::tcDe2, "L108", "vCIDE", 1, 15, 1, v(comb.CIDE.vCIDE), "Valor da CIDE");
        grupo(u"/CIDE"_s);
    };
    const auto ufConsumo = [this](const QString &pUF) {
        campo(TpcnTipoCampo::tcStr, "L120", "UFCons", 2, 2, 1, pUF, "Sigla da UF de consumo");
        if (!ValidaUF(pUF))
            alerta("L120", "UFcons", "Sigla da UF de consumo", conteudoInvalido);
    };
    const bool icmsAntigo =
        positivo({comb.ICMS.vBCICMS, comb.ICMS.vICMS, comb.ICMS.vBCICMSST, comb.ICMS.vICMSST,
                  comb.ICMSInter.vBCICMSSTDest, comb.ICMSInter.vICMSSTDest,
                  comb.ICMSCons.vBCICMSSTCons, comb.ICMSCons.vICMSSTCons});
    if (m_versaoNum >= 2.00 || !icmsAntigo) {
        ufConsumo(comb.UFcons);
        cide();
        const Tencerrante &encerrante = comb.encerrante;
        if (encerrante.nBico > 0) {
            grupo(u"encerrante"_s, "LA11");
            campo(TpcnTipoCampo::tcInt, "LA12", "nBico", 1, 3, 1, encerrante.nBico,
                  "Número de identificação do bico");
            campo(TpcnTipoCampo::tcInt, "LA13", "nBomba", 1, 3, 0, encerrante.nBomba,
                  "Número de identificação da bomba");
            campo(TpcnTipoCampo::tcInt, "LA14", "nTanque", 1, 3, 1, encerrante.nTanque,
                  "Número de identificação do tanque");
            campo(TpcnTipoCampo::tcDe3, "LA15", "vEncIni", 1, 15, 1, v(encerrante.vEncIni),
                  "Valor do Encerrante no início do abastecimento");
            campo(TpcnTipoCampo::tcDe3, "LA16", "vEncFin", 1, 15, 1, v(encerrante.vEncFin),
                  "Valor do Encerrante no final do abastecimento");
            grupo(u"/encerrante"_s);
        }
        campo(TpcnTipoCampo::tcDe4, "LA17", "pBio", 1, 7, 0, v(comb.pBio),
              "Percentual do índice de mistura do Biodiesel");
        for (const TorigCombCollectionItem &origem : comb.origComb) {
            grupo(u"origComb"_s, "LA18");
            campo(TpcnTipoCampo::tcStr, "LA19", "indImport", 1, 1, 1,
                  indImportToStr(origem.indImport), "indicador de importação");
            campo(TpcnTipoCampo::tcInt, "LA20", "cUFOrig", 2, 2, 1, origem.cUFOrig,
                  "Código IBGE da UF");
            campo(TpcnTipoCampo::tcDe4, "LA21", "pOrig", 1, 7, 1, v(origem.pOrig),
                  "Percentual originário para a UF");
            grupo(u"/origComb"_s);
        }
        if (comb.origComb.Count() > 30)
            alertaOcorrencias("LA18", "origComb", "Numero do item", 30);
    } else {
        cide();
        grupo(u"ICMSComb"_s, "L109");
        campo(TpcnTipoCampo::tcDe2, "L110", "vBCICMS", 1, 15, 1, v(comb.ICMS.vBCICMS), "BC do ICMS");
        campo(TpcnTipoCampo::tcDe2, "L111", "vICMS", 1, 15, 1, v(comb.ICMS.vICMS), "Valor do ICMS");
        campo(TpcnTipoCampo::tcDe2, "L112", "vBCICMSST", 1, 15, 1, v(comb.ICMS.vBCICMSST),
              "BC do ICMS ST retido");
        campo(TpcnTipoCampo::tcDe2, "L113", "vICMSST", 1, 15, 1, v(comb.ICMS.vICMSST),
              "Valor do ICMS Substituição Tributaria");
        grupo(u"/ICMSComb"_s);
        if (positivo({comb.ICMSInter.vBCICMSSTDest, comb.ICMSInter.vICMSSTDest})) {
            grupo(u"ICMSInter"_s, "L114");
            campo(TpcnTipoCampo::tcDe2, "L115", "vBCICMSSTDest", 1, 15, 1,
                  v(comb.ICMSInter.vBCICMSSTDest), "BC do ICMS ST da UF de destino");
            campo(TpcnTipoCampo::tcDe2, "L116", "vICMSSTDest", 1, 15, 1,
                  v(comb.ICMSInter.vICMSSTDest),
                  "Valor do ICMS Substituição Tributaria da UF de Destino");
            grupo(u"/ICMSInter"_s);
        }
        if (positivo({comb.ICMSCons.vBCICMSSTCons, comb.ICMSCons.vICMSSTCons})
            || !comb.ICMSCons.UFcons.trimmed().isEmpty()) {
            grupo(u"ICMSCons"_s, "L117");
            campo(TpcnTipoCampo::tcDe2, "L118", "vBCICMSSTCons", 1, 15, 1,
                  v(comb.ICMSCons.vBCICMSSTCons), "Valor do ICMS ST da UF de consumo");
            campo(TpcnTipoCampo::tcDe2, "L119", "vICMSSTCons", 1, 15, 1,
                  v(comb.ICMSCons.vICMSSTCons),
                  "Valor do ICMS Substituição Tributaria da UF de Consumo");
            ufConsumo(comb.ICMSCons.UFcons);
            grupo(u"/ICMSCons"_s);
        }
    }
    grupo(u"/comb"_s);
}

void TNFeW::GerarAgropecuario()
{
    const Tagropecuario &agro = NFe->agropecuario;
    if (agro.defensivo.Count() > 0) {
        grupo(u"agropecuario"_s, "ZF01");
        for (const TdefensivoCollectionItem &defensivo : agro.defensivo) {
            grupo(u"defensivo"_s, "ZF02");
            campo(TpcnTipoCampo::tcStr, "ZF03", "nReceituario", 1, 30, 1, defensivo.nReceituario,
                  "Número da Receita ou Receituário de Aplicação do defensivo");
            campo(TpcnTipoCampo::tcStr, "ZF03a", "CPFRespTec", 1, 11, 1, defensivo.CPFRespTec,
                  "CPF do Responsável Técnico, emitente do receituário");
            grupo(u"/defensivo"_s);
        }
        if (agro.defensivo.Count() > 20)
            alertaOcorrencias("ZF02", "defensivo", "", 20);
        grupo(u"/agropecuario"_s);
        return;
    }
    const TguiaTransito &guia = agro.guiaTransito;
    if (guia.tpGuia == TtpGuia::tpgNenhum)
        return;
    grupo(u"agropecuario"_s, "ZF01");
    grupo(u"guiaTransito"_s, "ZF04");
    campo(TpcnTipoCampo::tcStr, "ZF06", "tpGuia", 0, 1, 1, tpGuiaToStr(guia.tpGuia), "Tipo da Guia");
    campo(TpcnTipoCampo::tcStr, "ZF05", "UFGuia", 0, 2, 1, guia.UFGuia, " UF de emissão da guia");
    campo(TpcnTipoCampo::tcStr, "ZF07", "serieGuia", 1, 9, 0, guia.serieGuia, "Série da Guia");
    campo(TpcnTipoCampo::tcStr, "ZF08", "nGuia", 1, 9, 1, guia.nGuia, "Número da Guia");
    grupo(u"/guiaTransito"_s);
    grupo(u"/agropecuario"_s);
}
