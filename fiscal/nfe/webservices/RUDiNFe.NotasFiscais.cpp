#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "core/xml/RUDiXmlDocument.h"
#include "core/xml/pcnGerador.h"
#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/webservices/RUDiNFe.IniReader.h"
#include "fiscal/nfe/webservices/RUDiNFe.IniWriter.h"
#include "fiscal/nfe/webservices/RUDiNFe.RegrasNegocios.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

using namespace Qt::StringLiterals;
using UClassFuncoes::TFuncoes::SoNumero;

namespace {

const QString declaracaoUTF8 = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;

/// The lines as a text file in code page 1252, as the TXT import reads it; the component's
/// saving is for XML and would put a declaration before them.
bool gravarTexto(const QString &pCaminho, const QStringList &pLinhas)
{
    const QString pasta = QFileInfo(pCaminho).path();
    if (!QDir().mkpath(pasta))
        throw EBase(u"Não foi possível criar a pasta "_s + pasta);
    TGerador gerador;
    gerador.ArquivoFormatoTXT = pLinhas.join(u"\r\n"_s);
    return gerador.SalvarArquivo(pCaminho, TpcnFormatoGravacao::fgTXT);
}

bool declaraUTF8(const QString &pTexto)
{
    const QString inicio = pTexto.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(u"encoding"_s);
    return encoding >= 0 && inicio.indexOf(u"utf-8"_s, encoding) >= 0;
}

QString semDeclaracaoNotasFiscais(const QString &pTexto)
{
    if (!pTexto.trimmed().startsWith(u"<?xml"_s))
        return pTexto;
    const qsizetype fim = pTexto.indexOf(u"?>"_s);
    return fim < 0 ? pTexto : pTexto.mid(fim + 2);
}

/// The CNPJ an ICP-Brasil certificate names after the holder's name in its common name.
QString cnpjDoCertificado(const QSslCertificate &pCertificado)
{
    const QStringList nomes = pCertificado.subjectInfo(QSslCertificate::CommonName);
    if (nomes.isEmpty())
        return {};
    const QString nome = nomes.first();
    const qsizetype separador = nome.lastIndexOf(u':');
    const QString digitos = SoNumero(separador < 0 ? nome : nome.mid(separador + 1));
    return digitos.size() == 14 ? digitos : QString();
}

} // namespace

NotaFiscal::NotaFiscal(TNotasFiscais &AOwner)
    : m_componente(AOwner.RUDiNFe())
    , m_nfeW(m_nfe)
    , m_nfeR(m_nfe)
{
    TIde &ide = m_nfe.Ide;
    ide.tpNF = TpcnTipoNFe::tnSaida;
    ide.indPag = TpcnIndicadorPagamento::ipVista;
    ide.verProc = u"RUDiNFe"_s;
    m_nfe.Emit.EnderEmit.xPais = u"BRASIL"_s;
    m_nfe.Emit.EnderEmit.cPais = 1058;
    m_nfe.Emit.EnderEmit.nro = u"SEM NUMERO"_s;
    m_nfe.Dest.EnderDest.xPais = u"BRASIL"_s;
    m_nfe.Dest.EnderDest.cPais = 1058;

    const TConfiguracoesNFe &configuracoes = m_componente.Configuracoes();
    ide.modelo = configuracoes.Geral().ModeloDFCodigo();
    m_nfe.infNFe.Versao = pcnConversaoNFe::VersaoDFToDbl(configuracoes.Geral().VersaoDF);
    ide.tpAmb = configuracoes.WebServices.Ambiente;
    ide.tpEmis = configuracoes.Geral().FormaEmissao;
    if (const auto danfe = m_componente.DANFE.lock())
        ide.tpImp = danfe->TipoDANFE();
}

bool NotaFiscal::LerArqIni(const QString &AIniString)
{
    // the reader stops midway on a bad key: it fills a copy, taken only when the whole text read
    TNFe lida = m_nfe;
    TNFeIniReader leitor(lida);
    const TConfiguracoesNFe &configuracoes = m_componente.Configuracoes();
    leitor.VersaoDF = configuracoes.Geral().VersaoDF;
    leitor.Ambiente = pcnConversao::TipoAmbienteToStr(configuracoes.WebServices.Ambiente).toInt();
    leitor.tpEmis = pcnConversao::TipoEmissaoToStr(configuracoes.Geral().FormaEmissao).toInt();
    leitor.LerIni(AIniString);
    m_nfe = lida;
    GerarXML();
    return true;
}

QString NotaFiscal::GerarNFeIni() const
{
    return TNFeIniWriter(m_nfe).GravarIni();
}

void NotaFiscal::SetXMLOriginal(const QString &AValue)
{
    m_xmlOriginal = ComDeclaracaoUTF8(AValue);
    if (m_xmlOriginal.contains(u"<signature"_s, Qt::CaseInsensitive))
        m_xmlAssinado = m_xmlOriginal;
    else
        m_xmlAssinado.clear();
}

QString NotaFiscal::XMLAssinado()
{
    if (m_xmlAssinado.isEmpty())
        Assinar();
    return m_xmlAssinado;
}

bool NotaFiscal::Confirmada() const
{
    return TRUDiNFe::CstatConfirmada(cStat());
}

bool NotaFiscal::Processada() const
{
    return TRUDiNFe::CstatProcessado(cStat());
}

bool NotaFiscal::Cancelada() const
{
    return TRUDiNFe::CstatCancelada(cStat());
}

QString NotaFiscal::NumID() const
{
    return SoNumero(m_nfe.infNFe.ID);
}

void NotaFiscal::configurarEscritor(bool pTXT)
{
    const TConfiguracoesNFe &configuracoes = m_componente.Configuracoes();
    const TGeralConfNFe &geral = configuracoes.Geral();
    TGeradorOpcoes &opcoes = m_nfeW.Gerador.Opcoes;
    opcoes.FormatoAlerta = geral.FormatoAlerta;
    opcoes.RetirarAcentos = geral.RetirarAcentos;
    opcoes.RetirarEspacos = geral.RetirarEspacos;
    opcoes.IdentarXML = geral.IdentarXML;
    m_nfeW.Opcoes.NormatizarMunicipios = configuracoes.Arquivos().NormatizarMunicipios;
    m_nfeW.Opcoes.PathArquivoMunicipios = configuracoes.Arquivos().PathArquivoMunicipios;
    m_nfeW.Opcoes.CamposFatObrigatorios = geral.CamposFatObrigatorios;
    m_nfeW.Opcoes.ForcarGerarTagRejeicao938 = geral.ForcarGerarTagRejeicao938;
    m_nfeW.Opcoes.ForcarGerarTagRejeicao906 = geral.ForcarGerarTagRejeicao906;
    m_nfeW.Opcoes.GerarTXTSimultaneamente = pTXT;
    // The text layout has no line breaks, time zone or technical-responsible code of its own.
    if (pTXT)
        return;
    opcoes.QuebraLinha = configuracoes.WebServices.QuebradeLinha;
    m_nfeW.TimeZoneModo = configuracoes.WebServices.TimeZoneModo;
    m_nfeW.TimeZone = configuracoes.WebServices.TimeZone;
    m_nfeW.IdCSRT = configuracoes.RespTec.IdCSRT;
    m_nfeW.CSRT = configuracoes.RespTec.CSRT;
}

void NotaFiscal::gerar(bool pTXT)
{
    const QString idAnterior = m_nfe.infNFe.ID;
    configurarEscritor(pTXT);
    m_nfeW.GerarXml();
    SetXMLOriginal(m_nfeW.Gerador.ArquivoFormatoXML);
    if (!NomeArq.isEmpty() && m_nfe.infNFe.ID != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto({}, QFileInfo(NomeArq).path());
    m_alertas = m_nfeW.Gerador.ListaDeAlertas.join(u"\r\n"_s);
}

QString NotaFiscal::GerarXML()
{
    gerar(false);
    return m_xmlOriginal;
}

QString NotaFiscal::GerarTXT()
{
    gerar(true);
    return m_nfeW.Gerador.ArquivoFormatoTXT;
}

bool NotaFiscal::LerXML(const QString &AXML)
{
    SetXMLOriginal(AXML);
    // The reader parses the text as XML: entities are its business, so the text goes as it is.
    m_nfeR.Leitor.Arquivo = AXML;
    m_nfeR.LerXml();
    return true;
}

void NotaFiscal::conferirCNPJDoCertificado()
{
    const QString documento = SoNumero(m_nfe.Emit.CNPJCPF);
    const QString certificado =
        cnpjDoCertificado(m_componente.SSL().Certificado().certificado);
    if (documento.size() != 14 || certificado.size() != 14)
        return;
    if (!RUDiDFeUtil::CNPJValido(documento))
        throw ERUDiNFeException(u"Erro CNPJ Documento: CNPJ "_s + documento + u" inválido"_s);
    if (documento.left(8) != certificado.left(8))
        throw ERUDiNFeException(
            u"O CNPJ do Documento é diferente do CNPJ do Certificado Digital"_s);
}

void NotaFiscal::Assinar()
{
    if (!m_componente.OnAntesDeAssinar())
        conferirCNPJDoCertificado();
    GerarXML();
    const QString assinado =
        m_componente.SSL().Assinar(ComDeclaracaoUTF8(m_xmlOriginal), u"NFe"_s, u"infNFe"_s);
    SetXMLOriginal(assinado);
    m_xmlAssinado = m_xmlOriginal;
    const TRUDiXmlDocument documento(assinado);
    LerSignature(documento.Raiz().Descendente(u"Signature"_s), m_nfe.signature);

    if (m_nfe.Ide.modelo == 65) {
        m_nfe.infNFeSupl.qrCode = m_componente.GetURLQRCode(m_nfe);
        if (m_nfe.infNFe.Versao >= 4.00)
            m_nfe.infNFeSupl.urlChave =
                m_componente.GetURLConsultaNFCe(m_nfe.Ide.cUF, m_nfe.Ide.tpAmb, m_nfe.infNFe.Versao);
        GerarXML();
    }

    const TArquivosConfNFe &arquivos = m_componente.Configuracoes().Arquivos();
    if (arquivos.Salvar && !arquivos.SalvarApenasNFeProcessadas)
        m_componente.Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq,
                            m_xmlAssinado);
}

QString NotaFiscal::grupoNFe(QString &pMensagens) const
{
    const QString &xml = m_xmlAssinado.isEmpty() ? m_xmlOriginal : m_xmlAssinado;
    const QString grupo =
        RUDiDFeUtil::RetornaGrupoComNameSpace(xml, u"NFe"_s, m_componente.GetNameSpaceURI());
    if (grupo.isEmpty())
        pMensagens = u"NFe não encontrada no XML"_s;
    return grupo;
}

void NotaFiscal::Validar()
{
    bool ok = false;
    const TpcnVersaoDF versao = pcnConversaoNFe::DblToVersaoDF(ok, m_nfe.infNFe.Versao);
    const TpcnModeloDF modelo =
        m_nfe.Ide.modelo == 65 ? TpcnModeloDF::moNFCe : TpcnModeloDF::moNFe;
    const TLayOut layout = TRUDiNFe::EhAutorizacao(versao, modelo, m_nfe.Ide.cUF)
                               ? TLayOut::LayNfeAutorizacao
                               : TLayOut::LayNfeRecepcao;
    QString mensagens;
    const QString grupo = grupoNFe(mensagens);
    bool valido = false;
    if (!grupo.isEmpty())
        valido = TDFeSSL::Validar(
            grupo, m_componente.GerarNomeArqSchema(layout, m_nfe.infNFe.Versao), mensagens);
    if (valido)
        return;
    m_erroValidacao = u"Falha na validação dos dados da nota: "_s
                      + QString::number(m_nfe.Ide.nNF) + u"\r\n"_s + m_alertas;
    m_erroValidacaoCompleto = m_erroValidacao + u"\r\n"_s + mensagens;
    throw ERUDiNFeException(m_componente.Configuracoes().Geral().ExibirErroSchema
                                ? m_erroValidacaoCompleto
                                : m_erroValidacao);
}

bool NotaFiscal::VerificarAssinatura()
{
    QString mensagens;
    const QString grupo = grupoNFe(mensagens);
    if (!grupo.isEmpty() && TDFeSSL::VerificarAssinatura(grupo, u"infNFe"_s, mensagens))
        return true;
    m_erroValidacao = u"Falha na validação da assinatura da nota: "_s
                      + QString::number(m_nfe.Ide.nNF) + u"\r\n"_s + mensagens;
    return false;
}

bool NotaFiscal::ValidarRegrasdeNegocios()
{
    const TConfiguracoesNFe &configuracoes = m_componente.Configuracoes();
    TContextoRegrasNegocios contexto;
    contexto.Agora = AgoraNoFusoConfigurado(m_componente);
    contexto.UFCodigo = configuracoes.WebServices.UFCodigo;
    contexto.Ambiente = configuracoes.WebServices.Ambiente;
    contexto.FormaEmissao = configuracoes.Geral().FormaEmissao;
    const QString erros = ErrosRegrasNegocios(m_nfe, contexto);
    m_erroRegrasdeNegocios = erros.isEmpty() ? QString()
                                             : u"Erro(s) nas Regras de negócios da nota: "_s
                                                   + QString::number(m_nfe.Ide.nNF) + u"\r\n"_s
                                                   + erros;
    return erros.isEmpty();
}

QString NotaFiscal::CalcularNomeArquivoCompleto(QString NomeArquivo, QString PathArquivo)
{
    if (NomeArquivo.isEmpty()) {
        if (NumID().isEmpty())
            throw ERUDiNFeException(u"ID Inválido. Impossível Salvar XML"_s);
        NomeArquivo = NumID() + u"-nfe.xml"_s;
    }
    if (NomeArquivo.contains(u'/'))
        return NomeArquivo;
    if (PathArquivo.isEmpty()) {
        const TArquivosConfNFe &arquivos = m_componente.Configuracoes().Arquivos();
        const QDateTime data = arquivos.EmissaoPathNFe ? m_nfe.Ide.dEmi : Relogio::agora();
        PathArquivo = arquivos.GetPathNFe(data, m_nfe.Emit.CNPJCPF, m_nfe.Emit.IE,
                                          m_nfe.Ide.modelo);
    }
    if (!PathArquivo.endsWith(u'/'))
        PathArquivo += u'/';
    return PathArquivo + NomeArquivo;
}

bool NotaFiscal::GravarXML(const QString &NomeArquivo, const QString &PathArquivo)
{
    if (m_xmlOriginal.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return m_componente.Gravar(NomeArq, m_xmlOriginal);
}

bool NotaFiscal::GravarTXT(const QString &NomeArquivo, const QString &PathArquivo)
{
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    const QFileInfo xml(NomeArq);
    return gravarTexto(xml.path() + u'/' + xml.completeBaseName() + u".txt"_s,
                       GerarTXT().split(u"\r\n"_s, Qt::SkipEmptyParts));
}

QByteArray NotaFiscal::GravarStream()
{
    if (m_xmlOriginal.isEmpty())
        GerarXML();
    return m_xmlOriginal.toUtf8();
}

QString NotaFiscal::mensagemSemDANFE() const
{
    return u"Componente DA"_s + m_componente.GetNomeModeloDFe() + u" não associado."_s;
}

void NotaFiscal::Imprimir()
{
    const auto danfe = m_componente.DANFE.lock();
    if (!danfe)
        throw ERUDiNFeException(mensagemSemDANFE());
    danfe->ImprimirDANFE(this);
}

void NotaFiscal::ImprimirPDF()
{
    const auto danfe = m_componente.DANFE.lock();
    if (!danfe)
        throw ERUDiNFeException(mensagemSemDANFE());
    danfe->ImprimirDANFEPDF(this);
}

void NotaFiscal::EnviarEmail(const QString &sPara, const QString &sAssunto,
                             const QStringList *sMensagem, bool EnviaPDF, const QStringList *sCC,
                             const QStringList *Anexos, const QStringList *sReplyTo)
{
    if (m_componente.MAIL.expired())
        throw ERUDiDFeException(u"Componente RUDiMail não associado"_s);
    QStringList anexos = Anexos ? *Anexos : QStringList();
    const QByteArray xml = GravarStream();
    if (const auto danfe = m_componente.DANFE.lock(); EnviaPDF && danfe) {
        danfe->ImprimirDANFEPDF(this);
        anexos.append(danfe->ArquivoPDF());
    }
    m_componente.EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, xml,
                             NumID() + u"-nfe.xml"_s, sReplyTo);
}

TNotasFiscais::TNotasFiscais(TRUDiDFe &AOwner)
    : m_componente([&AOwner]() -> TRUDiNFe & {
        auto *componente = dynamic_cast<TRUDiNFe *>(&AOwner);
        if (!componente)
            throw ERUDiNFeException(u"AOwner deve ser do tipo TRUDiNFe"_s);
        return *componente;
    }())
{}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal &TNotasFiscais::Add()
{
    m_notas.push_back(std::make_unique<NotaFiscal>(*this));
    return *m_notas.back();
}

QString TNotasFiscais::GetNamePath() const
{
    return u"NotaFiscal"_s;
}

void TNotasFiscais::GerarNFe()
{
    for (const auto &nota : m_notas)
        nota->GerarXML();
}

void TNotasFiscais::Assinar()
{
    for (const auto &nota : m_notas)
        nota->Assinar();
}

void TNotasFiscais::Validar()
{
    for (const auto &nota : m_notas)
        nota->Validar();
}

bool TNotasFiscais::VerificarAssinatura(QString &Erros)
{
    Erros.clear();
    if (m_notas.empty()) {
        Erros = u"Nenhuma "_s
                + (m_componente.Configuracoes().Geral().ModeloDF() == TpcnModeloDF::moNFCe
                       ? u"NFCe"_s
                       : u"NFe"_s)
                + u" carregada"_s;
        return false;
    }
    bool todas = true;
    for (const auto &nota : m_notas) {
        if (nota->VerificarAssinatura())
            continue;
        Erros += nota->ErroValidacao() + u"\r\n"_s;
        todas = false;
    }
    return todas;
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString &Erros)
{
    Erros.clear();
    bool todas = true;
    for (const auto &nota : m_notas) {
        if (nota->ValidarRegrasdeNegocios())
            continue;
        todas = false;
        if (!Erros.contains(nota->ErroRegrasdeNegocios()))
            Erros += nota->ErroRegrasdeNegocios() + u"\r\n"_s;
    }
    return todas;
}

bool TNotasFiscais::LoadFromString(const QString &AXMLString, bool AGerarNFe)
{
    QString texto = AXMLString.trimmed();
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    else if (texto.startsWith(u"\u00EF\u00BB\u00BF"_s))
        texto.remove(0, 3);
    if (declaraUTF8(texto))
        texto = semDeclaracaoNotasFiscais(texto);

    static const QString fimNFe = u"</NFe>"_s;
    while (texto.contains(fimNFe)) {
        qsizetype fim = -1;
        for (const QString &fechamento : {u"</nfeProc>"_s, u"</procNFe>"_s}) {
            if (const qsizetype posicao = texto.indexOf(fechamento); posicao >= 0) {
                fim = posicao + fechamento.size();
                break;
            }
        }
        if (fim < 0)
            fim = texto.indexOf(fimNFe) + fimNFe.size();
        const QString nota = texto.left(fim);
        texto = texto.mid(fim).trimmed();
        NotaFiscal &nova = Add();
        try {
            nova.LerXML(nota);
            if (AGerarNFe)
                nova.GerarXML();
        } catch (...) {
            // a text the reader refuses leaves no empty note behind
            m_notas.pop_back();
            throw;
        }
    }
    return Count() > 0;
}

bool TNotasFiscais::LoadFromIni(const QString &AIniString)
{
    NotaFiscal &nova = Add();
    try {
        nova.LerArqIni(AIniString);
    } catch (...) {
        m_notas.pop_back();
        throw;
    }
    return Count() > 0;
}

QString TNotasFiscais::GerarIni() const
{
    return m_notas.empty() ? QString() : m_notas.front()->GerarNFeIni();
}

bool TNotasFiscais::LoadFromFile(const QString &CaminhoArquivo, bool AGerarNFe)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(u"Não foi possível abrir o arquivo %1: %2"_s.arg(CaminhoArquivo,
                                                                     arquivo.errorString()));
    QString texto = QString::fromUtf8(arquivo.readAll());
    if (!texto.trimmed().startsWith(u"<?xml"_s))
        texto = declaracaoUTF8 + texto;
    const int antes = Count();
    const bool resultado = LoadFromString(texto, AGerarNFe);
    if (resultado)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = CaminhoArquivo;
    return resultado;
}

bool TNotasFiscais::LoadFromStream(QIODevice &AStream, bool AGerarNFe)
{
    AStream.seek(0);
    return LoadFromString(QString::fromUtf8(AStream.readAll()), AGerarNFe);
}

bool TNotasFiscais::GravarXML(const QString &APathNomeArquivo)
{
    QString nome;
    QString pasta;
    if (!APathNomeArquivo.isEmpty()) {
        const QFileInfo informacao(APathNomeArquivo);
        nome = informacao.fileName();
        pasta = APathNomeArquivo.contains(u'/') ? informacao.path() : QString();
    }
    bool resultado = true;
    for (int i = 0; i < Count() && resultado; ++i)
        resultado = Items(i).GravarXML(nome, pasta);
    return resultado;
}

bool TNotasFiscais::GravarTXT(const QString &APathNomeArquivo)
{
    QStringList linhas;
    for (const auto &nota : m_notas)
        linhas += nota->GerarTXT().split(u"\r\n"_s);
    linhas.removeIf([](const QString &linha) { return linha.trimmed().isEmpty(); });
    if (linhas.isEmpty())
        return false;
    linhas.prepend(u"NOTA FISCAL|"_s + QString::number(Count()));
    const QString caminho =
        APathNomeArquivo.isEmpty()
            ? m_componente.Configuracoes().Arquivos().GetPath({}, {}) + u"NFe.TXT"_s
            : APathNomeArquivo;
    return gravarTexto(caminho, linhas);
}

void TNotasFiscais::Imprimir()
{
    const auto danfe = m_componente.DANFE.lock();
    if (!danfe)
        throw ERUDiNFeException(u"Componente DANFE não associado."_s);
    danfe->ImprimirDANFE(nullptr);
}

void TNotasFiscais::ImprimirPDF()
{
    const auto danfe = m_componente.DANFE.lock();
    if (!danfe)
        throw ERUDiNFeException(u"Componente DANFE não associado."_s);
    danfe->ImprimirDANFEPDF(nullptr);
}
