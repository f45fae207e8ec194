#include "fiscal/nfe/webservices/RUDiNFe.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using UClassFuncoes::TFuncoes::SoNumero;

TRUDiNFe::TRUDiNFe()
    : TRUDiDFe(std::make_unique<TConfiguracoesNFe>())
    , m_notasFiscais(std::make_unique<TNotasFiscais>(*this))
    , m_cartaCorrecao(std::make_unique<TCartaCorrecao>())
    , m_eventoNFe(std::make_unique<pcnEnvEventoNFe::TEventoNFe>())
    , m_inutNFe(std::make_unique<pcnInutNFe::TinutNFe>())
    , m_webServices(std::make_unique<TWebServices>(*this))
{}

TRUDiNFe::~TRUDiNFe() = default;

void TRUDiNFe::SetStatus(TStatusRUDiNFe stNewStatus)
{
    if (stNewStatus == m_status)
        return;
    m_status = stNewStatus;
    if (OnStatusChange)
        OnStatusChange();
}

bool TRUDiNFe::EhAutorizacao(TpcnVersaoDF AVersao, TpcnModeloDF AModelo, int AUFCodigo)
{
    if (AModelo == TpcnModeloDF::moNFCe && AVersao == TpcnVersaoDF::ve310)
        return AUFCodigo != 13;
    return AVersao == TpcnVersaoDF::ve310 || AVersao == TpcnVersaoDF::ve400;
}

TSchemaNFe TRUDiNFe::IdentificaSchema(const QString &AXML)
{
    if (AXML.contains(u"<infNFe"_s))
        return TSchemaNFe::schNfe;
    if (AXML.contains(u"<infCanc"_s))
        return TSchemaNFe::schcancNFe;
    if (AXML.contains(u"<infInut"_s))
        return TSchemaNFe::schInutNFe;
    if (!AXML.contains(u"<infEvento"_s))
        return TSchemaNFe::schNfe;
    const qsizetype inicio = AXML.indexOf(u"<tpEvento>"_s);
    const qsizetype fim = AXML.indexOf(u"</tpEvento>"_s);
    const QString tipo =
        inicio < 0 || fim < inicio ? QString() : AXML.mid(inicio + 10, fim - inicio - 10).trimmed();
    if (tipo == u"110111"_s)
        return TSchemaNFe::schEnvEventoCancNFe;
    if (tipo == u"210200"_s || tipo == u"210210"_s || tipo == u"210220"_s || tipo == u"210240"_s)
        return TSchemaNFe::schEnvConfRecebto;
    if (tipo == u"110140"_s)
        return TSchemaNFe::schEnvEPEC;
    return TSchemaNFe::schEnvCCe;
}

void TRUDiNFe::LerServicoDeParams(TLayOut LayOutServico, double &Versao, QString &URL,
                                  QString &Servico, QString &SoapAction)
{
    const TConfiguracoesNFe &configuracoes = Configuracoes();
    QString uf = configuracoes.WebServices.UF;
    if (configuracoes.Geral().FormaEmissao == TpcnTipoEmissao::teSVCAN)
        uf = u"SVC-AN"_s;
    else if (configuracoes.Geral().FormaEmissao == TpcnTipoEmissao::teSVCRS)
        uf = u"SVC-RS"_s;
    Versao = pcnConversaoNFe::VersaoDFToDbl(configuracoes.Geral().VersaoDF);
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    LerServicoDeParams(GetNomeModeloDFe(), uf, configuracoes.WebServices.Ambiente,
                       pcnConversaoNFe::LayOutToServico(LayOutServico), Versao, URL, Servico,
                       SoapAction);
}

QString TRUDiNFe::LerVersaoDeParams(TLayOut LayOutServico)
{
    const TConfiguracoesNFe &configuracoes = Configuracoes();
    const double versao = LerVersaoDeParams(
        GetNomeModeloDFe(), configuracoes.WebServices.UF, configuracoes.WebServices.Ambiente,
        pcnConversaoNFe::LayOutToServico(LayOutServico),
        pcnConversaoNFe::VersaoDFToDbl(configuracoes.Geral().VersaoDF));
    return QString::number(versao, 'f', 2);
}

QString TRUDiNFe::GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico)
{
    const QString nome = NomeSchemaDoServico(pcnConversaoNFe::LayOutToServico(ALayOut));
    if (nome.isEmpty())
        return {};
    double versao = VersaoServico;
    return LocalizarSchema(nome, versao);
}

QString TRUDiNFe::GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico)
{
    if (VersaoServico == 0)
        return {};
    // the published package names each event's schema by its code ("e110111")
    QString nome = pcnConversaoNFe::SchemaEventoToStr(ASchemaEventoNFe);
    if (nome.isEmpty())
        nome = pcnConversaoNFe::SchemaNFeToStr(ASchemaEventoNFe);
    if (ASchemaEventoNFe == TSchemaNFe::schEnvEPEC)
        nome += GetNomeModeloDFe();
    QString pasta = Configuracoes().Arquivos().PathSchemas;
    if (!pasta.isEmpty() && !pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta + nome + u"_v"_s + QString::number(VersaoServico, 'f', 2) + u".xsd"_s;
}

QString TRUDiNFe::NomeSchemaDoServico(const QString &NomeServico) const
{
    bool ok = false;
    const TLayOut layout = pcnConversaoNFe::ServicoToLayOut(ok, NomeServico);
    if (!ok)
        return {};
    const TSchemaNFe schema = pcnConversaoNFe::LayOutToSchema(layout);
    return schema == TSchemaNFe::schErro ? QString() : pcnConversaoNFe::SchemaNFeToStr(schema);
}

QString TRUDiNFe::GetNomeModeloDFe() const
{
    return pcnConversaoNFe::ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF());
}

QString TRUDiNFe::GetNameSpaceURI() const
{
    return u"http://www.portalfiscal.inf.br/nfe"_s;
}

bool TRUDiNFe::Enviar(const QString &ALote, bool Imprimir, bool Sincrono, bool Zipado)
{
    WebServices().Enviar().Clear();
    WebServices().Retorno().Clear();
    const int quantidade = NotasFiscais().Count();
    if (quantidade <= 0)
        GerarException(u"ERRO: Nenhuma NF-e adicionada ao Lote"_s);
    if (quantidade > 50)
        GerarException(
            u"ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: "_s
            + QString::number(quantidade));
    NotasFiscais().Assinar();
    NotasFiscais().Validar();
    const bool resultado = WebServices().Envia(ALote, Sincrono, Zipado);
    if (Imprimir) {
        if (const auto danfe = DANFE.lock())
            for (int i = 0; i < NotasFiscais().Count(); ++i)
                if (NotasFiscais().Items(i).Confirmada())
                    danfe->ImprimirDANFE(&NotasFiscais().Items(i));
    }
    return resultado;
}

bool TRUDiNFe::Enviar(qint64 ALote, bool Imprimir, bool Sincrono, bool Zipado)
{
    return Enviar(QString::number(ALote), Imprimir, Sincrono, Zipado);
}

bool TRUDiNFe::Cancelamento(const QString &AJustificativa, qint64 ALote)
{
    if (NotasFiscais().Count() == 0)
        GerarException(u"ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"_s);
    TNFeConsulta &consulta = WebServices().Consulta();
    for (int i = 0; i < NotasFiscais().Count(); ++i) {
        NotaFiscal &nota = NotasFiscais().Items(i);
        const QString chave = nota.NumID();
        consulta.SetNFeChave(chave);
        if (!consulta.Executar())
            GerarException(consulta.Msg);

        EventoNFe().Evento.Clear();
        pcnEventoNFe::TInfEvento &evento = EventoNFe().Evento.New().InfEvento;
        evento.CNPJ = nota.NFe().Emit.CNPJCPF;
        evento.setCOrgao(chave.left(2).toInt());
        evento.dhEvento = AgoraNoFusoConfigurado(*this);
        evento.tpEvento = TpcnTpEvento::teCancelamento;
        evento.chNFe = chave;
        evento.detEvento.nProt = consulta.Protocolo;
        evento.detEvento.xJust = AJustificativa;
        // the authority's reason replaces the failure; a failure before any answer keeps its own
        QString falha;
        try {
            EnviarEvento(ALote);
        } catch (const ERUDiDFeException &e) {
            falha = e.Message();
        } catch (const std::exception &e) {
            falha = QString::fromUtf8(e.what());
        }
        if (!falha.isEmpty()) {
            const QString motivo = WebServices().EnvEvento().EventoRetorno().xMotivo;
            GerarException(motivo.isEmpty() ? falha : motivo);
        }
    }
    return true;
}

bool TRUDiNFe::Consultar(const QString &AChave, bool AExtrairEventos)
{
    if (NotasFiscais().Count() == 0 && AChave.isEmpty())
        GerarException(u"ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"_s);
    TNFeConsulta &consulta = WebServices().Consulta();
    if (!AChave.isEmpty()) {
        NotasFiscais().Clear();
        consulta.SetNFeChave(AChave);
        consulta.ExtrairEventos = AExtrairEventos;
        consulta.Executar();
        return true;
    }
    for (int i = 0; i < NotasFiscais().Count(); ++i) {
        consulta.SetNFeChave(NotasFiscais().Items(i).NumID());
        consulta.Executar();
    }
    return true;
}

bool TRUDiNFe::EnviarCartaCorrecao(qint64 idLote)
{
    EventoNFe().Evento.Clear();
    for (const pcnEnvEventoNFe::TInfEventoCollectionItem &carta : CartaCorrecao().CCe.Evento) {
        const pcnEventoNFe::TInfEvento &origem = carta.InfEvento;
        pcnEventoNFe::TInfEvento &evento = EventoNFe().Evento.New().InfEvento;
        evento.id = origem.id;
        evento.setCOrgao(origem.cOrgao());
        evento.tpAmb = origem.tpAmb;
        evento.CNPJ = origem.CNPJ;
        evento.chNFe = origem.chNFe;
        evento.dhEvento = origem.dhEvento;
        evento.tpEvento = TpcnTpEvento::teCCe;
        evento.nSeqEvento = origem.nSeqEvento;
        evento.versaoEvento = origem.versaoEvento;
        evento.detEvento.versao = origem.detEvento.versao;
        evento.detEvento.descEvento = origem.detEvento.descEvento;
        evento.detEvento.setXCondUso(origem.detEvento.xCondUso());
        evento.detEvento.xCorrecao = origem.detEvento.xCorrecao;
    }
    return EnviarEvento(idLote);
}

bool TRUDiNFe::EnviarEvento(qint64 idLote)
{
    TColecao<pcnEnvEventoNFe::TInfEventoCollectionItem> &eventos = EventoNFe().Evento;
    if (eventos.Count() <= 0)
        GerarException(u"ERRO: Nenhum Evento adicionado ao Lote"_s);
    if (eventos.Count() > 20)
        GerarException(
            u"ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: "_s
            + QString::number(eventos.Count()));
    TNFeEnvEvento &servico = WebServices().EnvEvento();
    servico.idLote = idLote;
    for (pcnEnvEventoNFe::TInfEventoCollectionItem &item : eventos) {
        pcnEventoNFe::TInfEvento &evento = item.InfEvento;
        if (evento.nSeqEvento == 0)
            evento.nSeqEvento = 1;
        evento.tpAmb = Configuracoes().WebServices.Ambiente;
        if (NotasFiscais().Count() == 0)
            continue;
        evento.chNFe = SoNumero(evento.chNFe);
        NotaFiscal *nota = nullptr;
        if (evento.chNFe.isEmpty()) {
            nota = &NotasFiscais().Items(0);
        } else {
            for (int i = 0; i < NotasFiscais().Count() && !nota; ++i)
                if (NotasFiscais().Items(i).NumID() == evento.chNFe)
                    nota = &NotasFiscais().Items(i);
            if (!nota) {
                GerarException(u"Não existe NFe com a chave ["_s + evento.chNFe + u"] carregada"_s);
                continue;
            }
        }
        if (evento.CNPJ.trimmed().isEmpty())
            evento.CNPJ = nota->NFe().Emit.CNPJCPF;
        if (evento.chNFe.isEmpty())
            evento.chNFe = nota->NumID();
        if (evento.tpEvento == TpcnTpEvento::teCancelamento && evento.detEvento.nProt.isEmpty()) {
            evento.detEvento.nProt = nota->NFe().procNFe.nProt;
            if (evento.detEvento.nProt.isEmpty()) {
                TNFeConsulta &consulta = WebServices().Consulta();
                consulta.SetNFeChave(evento.chNFe);
                if (!consulta.Executar())
                    GerarException(consulta.Msg);
                evento.detEvento.nProt = consulta.Protocolo;
            }
        }
    }
    const bool resultado = servico.Executar();
    if (!resultado)
        GerarException(servico.Msg);
    return resultado;
}

bool TRUDiNFe::Inutilizar(const QString &ACNPJ, const QString &AJustificativa, int AAno, int ASerie,
                          int ANumInicial, int ANumFinal)
{
    WebServices().Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes().Geral().ModeloDFCodigo(),
                            ASerie, ANumInicial, ANumFinal);
    return true;
}

bool TRUDiNFe::AdministrarCSC(const QString &ARaizCNPJ, TpcnIndOperacao AIndOP, int AIdCSC,
                              const QString &ACodigoCSC)
{
    TAdministrarCSCNFCe &servico = WebServices().AdministrarCSCNFCe();
    servico.RaizCNPJ = ARaizCNPJ;
    servico.indOP = AIndOP;
    servico.idCsc = AIdCSC;
    servico.codigoCsc = ACodigoCSC;
    const bool resultado = servico.Executar();
    if (!resultado)
        GerarException(servico.Msg);
    return resultado;
}

bool TRUDiNFe::DistribuicaoDFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU,
                               const QString &ANSU, const QString &AchNFe)
{
    TDistribuicaoDFe &servico = WebServices().DistribuicaoDFe();
    servico.cUFAutor = AcUFAutor;
    servico.CNPJCPF = ACNPJCPF;
    servico.ultNSU = AultNSU;
    servico.NSU = ANSU;
    servico.chNFe = AchNFe;
    const bool resultado = servico.Executar();
    if (!resultado)
        GerarException(servico.Msg);
    return resultado;
}

bool TRUDiNFe::DistribuicaoDFePorUltNSU(int AcUFAutor, const QString &ACNPJCPF,
                                        const QString &AultNSU)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, {}, {});
}

bool TRUDiNFe::DistribuicaoDFePorNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &ANSU)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, ANSU, {});
}

bool TRUDiNFe::DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString &ACNPJCPF,
                                          const QString &AchNFe)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, {}, AchNFe);
}

TpcnVersaoQrCode TRUDiNFe::AjustarVersaoQRCode(TpcnVersaoQrCode AVersaoQRCode,
                                               TpcnVersaoDF AVersaoXML)
{
    if (AVersaoXML != TpcnVersaoDF::ve400)
        return TpcnVersaoQrCode::veqr000;
    return std::max(AVersaoQRCode, TpcnVersaoQrCode::veqr100);
}

QString TRUDiNFe::GetURLConsultaNFCe(int CUF, TpcnTipoAmbiente TipoAmbiente, double Versao)
{
    bool ok = false;
    const TpcnVersaoQrCode versao = AjustarVersaoQRCode(
        Configuracoes().Geral().VersaoQRCode, pcnConversaoNFe::DblToVersaoDF(ok, Versao));
    return LerURLDeParams(u"NFCe"_s, RUDiDFeUtil::CodigoUFParaUF(CUF), TipoAmbiente,
                          u"URL-ConsultaNFCe"_s, pcnConversaoNFe::VersaoQrCodeToDbl(versao));
}

namespace {

QString hexadecimalRUDiNFe(const QByteArray &pBytes, int pUF)
{
    const QString texto = QString::fromLatin1(pBytes.toHex());
    return pUF == 35 || pUF == 41 || pUF == 50 ? texto : texto.toUpper();
}

QString sha1(const QString &pTexto, int pUF)
{
    return hexadecimalRUDiNFe(QCryptographicHash::hash(pTexto.toUtf8(), QCryptographicHash::Sha1),
                              pUF);
}

QString valor(const Currency &pValor)
{
    return QString::number(pValor.paraDouble(), 'f', 2);
}

QString destinatario(const TNFe &pNFe)
{
    if (!pNFe.Dest.idEstrangeiro.isEmpty())
        return pNFe.Dest.idEstrangeiro;
    return SoNumero(pNFe.Dest.CNPJCPF).trimmed();
}

bool chaveOffLine(const QString &pChave)
{
    return RUDiDFeUtil::TipoEmissaoDaChave(pChave) == 9;
}

} // namespace

QString TRUDiNFe::codigoSeguranca(const QString &pChave, const QString &pIdToken) const
{
    const QString csc = Configuracoes().Geral().CSC();
    if (!csc.isEmpty())
        return csc;
    return pChave.mid(6, 8) + Configuracoes().Geral().TextoFixoCSCSubstituto + pChave.mid(2, 2)
           + pIdToken.mid(2, 4);
}

QString TRUDiNFe::GetURLQRCode(const TNFe &FNFe)
{
    bool ok = false;
    const TpcnVersaoQrCode versao =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode,
                            pcnConversaoNFe::DblToVersaoDF(ok, FNFe.infNFe.Versao));
    const int numero =
        versao == TpcnVersaoQrCode::veqr200 ? 2 : (versao == TpcnVersaoQrCode::veqr300 ? 3 : 1);
    const int uf = FNFe.Ide.cUF;
    const QString base =
        LerURLDeParams(u"NFCe"_s, RUDiDFeUtil::CodigoUFParaUF(uf), FNFe.Ide.tpAmb,
                       u"URL-QRCode"_s, double(numero));
    const QString chave = SoNumero(FNFe.infNFe.ID);
    const QString ambiente = pcnConversao::TipoAmbienteToStr(FNFe.Ide.tpAmb);
    const int idToken = Configuracoes().Geral().IdCSC().toInt();
    const QString digVal = hexadecimalRUDiNFe(FNFe.signature.DigestValue.toUtf8(), uf);
    const QString dia = FNFe.Ide.dEmi.toString(u"dd"_s);
    const QString comP = base.contains(u"?p="_s) ? base : base + u"?p="_s;

    if (numero == 1) {
        const QString token = QString::number(idToken).rightJustified(6, u'0');
        const QString dest = destinatario(FNFe);
        const QString dhEmi = hexadecimalRUDiNFe((FNFe.Ide.dEmi.toString(u"yyyy-MM-ddTHH:mm:ss"_s)
                                                  + RUDiDFeUtil::FusoHorarioDaUF(uf, FNFe.Ide.dEmi))
                                                     .toUtf8(),
                                                 uf);
        const QString parametros =
            u"chNFe="_s + chave + u"&nVersao=100&tpAmb="_s + ambiente
            + (dest.isEmpty() ? QString() : u"&cDest="_s + dest) + u"&dhEmi="_s + dhEmi
            + u"&vNF="_s + valor(FNFe.Total.ICMSTot.vNF) + u"&vICMS="_s
            + valor(FNFe.Total.ICMSTot.vICMS) + u"&digVal="_s + digVal + u"&cIdToken="_s;
        const QString hash = sha1(parametros + token + codigoSeguranca(chave, token), uf);
        return base + (base.contains(u'?') ? u"&"_s : u"?"_s) + parametros + token
               + u"&cHashQRCode="_s + hash;
    }
    if (numero == 2) {
        const QString token = QString::number(idToken);
        QString parametros = chave + u"|2|"_s + ambiente + u'|';
        if (chaveOffLine(chave))
            parametros += dia + u'|' + valor(FNFe.Total.ICMSTot.vNF) + u'|' + digVal + u'|';
        const QString hash = sha1(parametros + token + codigoSeguranca(chave, token), uf);
        return comP + parametros + token + u'|' + hash;
    }
    QString parametros = chave + u"|3|"_s + ambiente;
    if (chaveOffLine(chave)) {
        const QString documento = SoNumero(FNFe.Dest.CNPJCPF);
        QString tipo = FNFe.Dest.idEstrangeiro.isEmpty() ? QString() : u"3"_s;
        if (documento.size() == 11)
            tipo = u"2"_s;
        else if (documento.size() == 14)
            tipo = u"1"_s;
        parametros += u'|' + dia + u'|' + valor(FNFe.Total.ICMSTot.vNF) + u'|' + tipo + u'|'
                      + destinatario(FNFe);
        parametros += u'|' + SSL().AssinarRSASHA1Base64(parametros.toUtf8());
    }
    return comP + parametros;
}

QString TRUDiNFe::GerarChaveContingencia(const TNFe &FNFe)
{
    QString uf;
    if (FNFe.Dest.EnderDest.UF == u"EX"_s)
        uf = u"99"_s;
    else if (FNFe.Ide.tpNF == TpcnTipoNFe::tnSaida)
        uf = QString::number(FNFe.Dest.EnderDest.cMun).left(2);
    else
        uf = QString::number(FNFe.Emit.EnderEmit.cMun).left(2);
    const TpcnTipoEmissao tipo = FNFe.Ide.tpEmis;
    const bool contingencia = tipo == TpcnTipoEmissao::teContingencia
                              || tipo == TpcnTipoEmissao::teFSDA
                              || tipo == TpcnTipoEmissao::teSVCAN
                              || tipo == TpcnTipoEmissao::teSVCRS;
    const QString forma = contingencia ? pcnConversao::TipoEmissaoToStr(tipo) : u"0"_s;
    const QString documento = uf == u"99"_s
                                  ? QString(14, u'0')
                                  : SoNumero(FNFe.Dest.CNPJCPF).rightJustified(14, u'0');
    const TICMSTot &total = FNFe.Total.ICMSTot;
    const QString centavos =
        QString::number(std::llround(total.vNF.paraDouble() * 100)).rightJustified(14, u'0');
    QString chave = uf + forma + documento + centavos
                    + (total.vICMS.escalado() != 0 ? u"1"_s : u"2"_s)
                    + (total.vST.escalado() != 0 ? u"1"_s : u"2"_s)
                    + FNFe.Ide.dEmi.toString(u"dd"_s);
    static const QString pesos = u"43298765432987654329876543298765432"_s;
    int soma = 0;
    for (qsizetype i = 0; i < chave.size() && i < pesos.size(); ++i)
        soma += chave.at(i).digitValue() * pesos.at(i).digitValue();
    const int resto = soma % 11;
    return chave + QString::number(resto < 2 ? 0 : 11 - resto);
}
