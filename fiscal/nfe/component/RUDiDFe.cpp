#include "fiscal/nfe/component/RUDiDFe.h"

#include "core/data/ErroDao.h"
#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString declaracaoUTF8 = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;

QString versaoComDuasCasas(double pVersao)
{
    return QString::number(pVersao, 'f', 2);
}

QString entreAspas(const QString &pTexto)
{
    return u'"' + pTexto + u'"';
}

} // namespace

QDateTime AgoraNoFusoConfigurado(const TRUDiDFe &Componente)
{
    const QDateTime agora = Relogio::agora();
    const TWebServicesConf &webServices = Componente.Configuracoes().WebServices;
    QString fuso;
    switch (webServices.TimeZoneModo) {
    case TTimeZoneModoDeteccao::tzSistema:
        return agora;
    case TTimeZoneModoDeteccao::tzPCN:
        fuso = RUDiDFeUtil::FusoHorarioDaUF(webServices.UFCodigo, agora);
        break;
    case TTimeZoneModoDeteccao::tzManual:
        fuso = webServices.TimeZone;
        break;
    }
    static const QRegularExpression formato(u"^([+-])(\\d{2}):(\\d{2})$"_s);
    const QRegularExpressionMatch partes = formato.match(fuso.trimmed());
    if (!partes.hasMatch())
        throw ERUDiDFeException(u"Fuso horário inválido: "_s + fuso);
    const int segundos = (partes.captured(2).toInt() * 60 + partes.captured(3).toInt()) * 60;
    return agora.toOffsetFromUtc(partes.captured(1) == u"-"_s ? -segundos : segundos);
}

QString ComDeclaracaoUTF8(const QString &pXml)
{
    const QString inicio = pXml.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(u"encoding"_s);
    if (encoding >= 0 && inicio.indexOf(u"utf-8"_s, encoding) >= 0)
        return pXml;
    QString texto = pXml;
    if (texto.trimmed().startsWith(u"<?xml"_s)) {
        const qsizetype fim = texto.indexOf(u"?>"_s);
        if (fim >= 0)
            texto.remove(0, fim + 2);
    }
    return declaracaoUTF8 + texto;
}

void TTabelaServicos::Carregar(const QString &pTexto)
{
    m_secoes.clear();
    QString secao;
    const QStringList linhas = QString(pTexto).replace(u"\r"_s, QString()).split(u'\n');
    for (const QString &bruta : linhas) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            secao = linha.mid(1, linha.size() - 2).trimmed().toUpper();
            m_secoes[secao];
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0 && !secao.isEmpty())
            m_secoes[secao].append({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
}

bool TTabelaServicos::SecaoExiste(const QString &pSecao) const
{
    return m_secoes.contains(pSecao.toUpper());
}

QString TTabelaServicos::Valor(const QString &pSecao, const QString &pChave) const
{
    for (const auto &[chave, valor] : m_secoes.value(pSecao.toUpper()))
        if (chave.compare(pChave, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

QList<QPair<QString, QString>> TTabelaServicos::Chaves(const QString &pSecao) const
{
    return m_secoes.value(pSecao.toUpper());
}

TRUDiDFe::TRUDiDFe(std::unique_ptr<TConfiguracoes> pConfiguracoes)
    : m_configuracoes(std::move(pConfiguracoes))
{
    m_configuracoes->Dono = this;
}

TRUDiDFe::TRUDiDFe()
    : TRUDiDFe(std::make_unique<TConfiguracoes>())
{
}

TRUDiDFe::~TRUDiDFe() = default;

TDFeSSL &TRUDiDFe::SSL()
{
    const TCertificadosConf &certificados = m_configuracoes->Certificados;
    if (m_ssl.ArquivoPFX != certificados.ArquivoPFX || m_ssl.DadosPFX != certificados.DadosPFX
        || m_ssl.Senha != certificados.Senha) {
        m_ssl.ArquivoPFX = certificados.ArquivoPFX;
        m_ssl.DadosPFX = certificados.DadosPFX;
        m_ssl.Senha = certificados.Senha;
        m_ssl.CarregarCertificado();
    }
    return m_ssl;
}

bool TRUDiDFe::Gravar(const QString &NomeArquivo, const QString &ConteudoXML, const QString &aPath)
{
    try {
        const QFileInfo informacao(NomeArquivo);
        if (informacao.fileName().trimmed().isEmpty())
            throw ERUDiDFeException(u"Nome de arquivo não informado"_s);
        QString pasta = NomeArquivo.contains(u'/') ? informacao.path() : QString();
        if (pasta.isEmpty())
            pasta = aPath;
        if (pasta.isEmpty())
            pasta = m_configuracoes->Arquivos().GetPath({}, {});
        if (!pasta.endsWith(u'/'))
            pasta += u'/';

        QString texto = ConteudoXML;
        texto.remove(u"<-><->"_s);
        const QByteArray bytes = ComDeclaracaoUTF8(texto).toUtf8();

        if (!QDir().mkpath(pasta))
            throw EBase(u"Não foi possível criar a pasta "_s + pasta);
        QSaveFile arquivo(pasta + informacao.fileName());
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()
            || !arquivo.commit())
            throw EBase(u"Não foi possível gravar o arquivo %1: %2"_s.arg(arquivo.fileName(),
                                                                         arquivo.errorString()));
        return true;
    } catch (const ERUDiDFeException &e) {
        bool tratado = false;
        FazerLog(u"ERRO: "_s + e.Message(), tratado);
        if (!tratado)
            throw;
        return false;
    } catch (const std::exception &e) {
        GerarException(u"Erro ao salvar."_s, &e);
        return false;
    }
}

void TRUDiDFe::EnviarEmail(const QString &sPara, const QString &sAssunto,
                           const QStringList *sMensagem, const QStringList *sCC,
                           const QStringList *Anexos, const std::optional<QByteArray> &StreamNFe,
                           const QString &NomeArq, const QStringList *sReplyTo,
                           const QStringList *sBCC)
{
    const std::shared_ptr<TRUDiMail> mail = MAIL.lock();
    if (!mail)
        throw ERUDiDFeException(u"Componente RUDiMail não associado"_s);
    TRUDiMailMensagem mensagem;
    mensagem.Para = sPara;
    mensagem.Assunto = sAssunto;
    if (sMensagem) {
        mensagem.Corpo = sMensagem->join(u"\r\n"_s);
        static const QRegularExpression marcacao(u"<[^>]*>"_s);
        mensagem.CorpoAlternativo = QString(mensagem.Corpo).remove(marcacao);
    }
    if (StreamNFe) {
        mensagem.AnexoEmMemoria = StreamNFe;
        mensagem.NomeAnexoEmMemoria = NomeArq;
    }
    const auto linhas = [](const QStringList *pLista) { return pLista ? *pLista : QStringList(); };
    mensagem.ArquivosAnexos = linhas(Anexos);
    mensagem.CC = linhas(sCC);
    mensagem.BCC = linhas(sBCC);
    mensagem.ReplyTo = linhas(sReplyTo);
    mail->Enviar(mensagem);
}

void TRUDiDFe::FazerLog(const QString &Msg, bool &Tratado)
{
    Tratado = false;
    if (!Msg.isEmpty() && OnGerarLog)
        OnGerarLog(Msg, Tratado);
}

void TRUDiDFe::GerarException(const QString &Msg, const std::exception *E)
{
    QString texto = Msg;
    if (E)
        texto = Msg.isEmpty() ? mensagemDe(*E) : Msg + u"\r\n"_s + mensagemDe(*E);
    bool tratado = false;
    FazerLog(u"ERRO: "_s + texto, tratado);
    if (!tratado)
        throw ERUDiDFeException(texto);
}

void TRUDiDFe::CarregarParametrosServicos(bool ApenasSeNaoCarregado)
{
    if (ApenasSeNaoCarregado && m_iniParamsCarregado)
        return;
    TWebServicesConf &webServices = m_configuracoes->WebServices;
    if (webServices.Params.isEmpty()) {
        const QString arquivoServicos = m_configuracoes->Arquivos().IniServicos;
        QFile arquivo(arquivoServicos.isEmpty()
                          ? u":/nfe/"_s + webServices.ResourceName + u".ini"_s
                          : arquivoServicos);
        if (arquivo.open(QIODevice::ReadOnly))
            webServices.Params = QString::fromUtf8(arquivo.readAll());
    }
    m_iniParams.Carregar(webServices.Params);
    m_iniParamsCarregado = true;
}

QString TRUDiDFe::NomeSchemaDoServico(const QString &) const
{
    return {};
}

QString TRUDiDFe::VersaoDoNomeSchema(const QString &NomeArquivo) const
{
    const qsizetype separador = NomeArquivo.indexOf(FPSeparadorVersaoSchema);
    if (separador < 0)
        return {};
    const qsizetype inicio = separador + FPSeparadorVersaoSchema.size();
    const qsizetype fim = NomeArquivo.indexOf(u".xsd"_s, inicio, Qt::CaseInsensitive);
    if (fim < 0)
        return NomeArquivo.mid(inicio, NomeArquivo.size() - inicio - 1);
    return NomeArquivo.mid(inicio, fim - inicio);
}

QString TRUDiDFe::VersaoSchemaComoTexto(double Versao) const
{
    return Versao > 0 ? versaoComDuasCasas(Versao) : QString();
}

double TRUDiDFe::VersaoSchemaComoNumero(const QString &Texto) const
{
    bool ok = false;
    const double valor = QLocale::c().toDouble(QString(Texto).replace(u',', u'.').trimmed(), &ok);
    return ok ? valor : 0.0;
}

QString TRUDiDFe::LocalizarSchema(const QString &NomeSchema, double &Versao)
{
    if (NomeSchema.isEmpty())
        return {};
    QString pasta = m_configuracoes->Arquivos().PathSchemas;
    if (!pasta.isEmpty() && !pasta.endsWith(u'/'))
        pasta += u'/';
    if (pasta != m_pathSchemas) {
        m_listaDeSchemas.clear();
        m_pathSchemas = pasta;
    }
    if (m_listaDeSchemas.isEmpty()) {
        m_listaDeSchemas = QDir(pasta).entryList({u"*.xsd"_s}, QDir::Files);
        if (m_listaDeSchemas.isEmpty())
            throw ERUDiDFeException(u"Nenhum arquivo de Schema encontrado na pasta: \r\n"_s
                                    + pasta);
        m_listaDeSchemas.sort(Qt::CaseInsensitive);
    }
    const QString procurado =
        Versao != 0 ? NomeSchema + FPSeparadorVersaoSchema + VersaoSchemaComoTexto(Versao) + u".xsd"_s
                    : NomeSchema + u".xsd"_s;
    QString arquivo;
    for (const QString &nome : std::as_const(m_listaDeSchemas))
        if (nome.compare(procurado, Qt::CaseInsensitive) == 0)
            arquivo = nome;
    if (arquivo.isEmpty() && Versao > 0) {
        const QString prefixo = NomeSchema + FPSeparadorVersaoSchema;
        double melhor = 0;
        for (const QString &nome : std::as_const(m_listaDeSchemas)) {
            if (!nome.startsWith(prefixo, Qt::CaseInsensitive))
                continue;
            const double versao = VersaoSchemaComoNumero(VersaoDoNomeSchema(nome));
            if (versao > 0 && versao <= Versao && versao > melhor) {
                melhor = versao;
                arquivo = nome;
            }
        }
        Versao = melhor;
    }
    return arquivo.isEmpty() ? QString() : pasta + arquivo;
}

QString TRUDiDFe::GetNomeModeloDFe() const
{
    return {};
}

QString TRUDiDFe::GetNameSpaceURI() const
{
    return {};
}

void TRUDiDFe::LerServicoChaveDeParams(const QString &NomeSessao, const QString &NomeServico,
                                       double &Versao, QString &URL)
{
    URL.clear();
    CarregarParametrosServicos(true);
    if (!m_iniParams.SecaoExiste(NomeSessao))
        return;
    const QString prefixo = NomeServico.toUpper() + u'_';
    const QString exata = m_iniParams.Valor(NomeSessao, prefixo + versaoComDuasCasas(Versao));
    if (!exata.isEmpty()) {
        URL = exata;
        return;
    }
    double encontrada = 0;
    QString valorEncontrado;
    for (const auto &[chave, valor] : m_iniParams.Chaves(NomeSessao)) {
        if (!chave.toUpper().startsWith(prefixo))
            continue;
        const double versao = VersaoSchemaComoNumero(chave.mid(prefixo.size()));
        if (versao > encontrada && versao <= Versao) {
            encontrada = versao;
            valorEncontrado = valor;
        }
    }
    Versao = encontrada;
    URL = encontrada > 0 ? valorEncontrado : m_iniParams.Valor(NomeSessao, NomeServico);
}

void TRUDiDFe::LerDeParams(const QString &NomeSessao, const QString &NomeServico, double &Versao,
                           QString &Servico)
{
    LerServicoChaveDeParams(NomeSessao, NomeServico, Versao, Servico);
}

void TRUDiDFe::lerSecao(const QString &pSecao, const QString &pNomeServico, double pVersao,
                        double &pVersaoLida, QString &pURL, QString &pServico,
                        QString &pSoapAction)
{
    double versao = pVersao;
    LerServicoChaveDeParams(pSecao, pNomeServico, versao, pURL);
    pVersaoLida = versao;
    versao = pVersao;
    LerServicoChaveDeParams(m_iniParams.Valor(pSecao, u"WSDL"_s), pNomeServico, versao, pServico);
    versao = pVersao;
    LerServicoChaveDeParams(m_iniParams.Valor(pSecao, u"SoapAction"_s), pNomeServico, versao,
                            pSoapAction);
}

void TRUDiDFe::LerServicoDeParams(const QString &ModeloDFe, const QString &UF,
                                  TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                                  double &Versao, QString &URL, QString &Servico,
                                  QString &SoapAction)
{
    if (ModeloDFe.isEmpty())
        throw ERUDiDFeException(u"ModeloDFe não pode ser vazio"_s);
    if (UF.isEmpty())
        throw ERUDiDFeException(u"UF não pode ser vazia"_s);
    CarregarParametrosServicos(true);
    const QString recurso = entreAspas(m_configuracoes->WebServices.ResourceName);
    QString secao = ModeloDFe + u'_' + UF + u'_'
                    + (TipoAmbiente == TpcnTipoAmbiente::taProducao ? u"P"_s : u"H"_s);
    double versaoLida = Versao;
    lerSecao(secao, NomeServico, Versao, versaoLida, URL, Servico, SoapAction);

    QString visitadas;
    while (URL.isEmpty()) {
        if (!secao.isEmpty() && visitadas.contains(secao))
            throw ERUDiDFeException(u"Redirecionamento circular detectado: Sessão "_s
                                    + entreAspas(secao) + u" no arquivo "_s + recurso);
        visitadas += secao + u';';
        if (!m_iniParams.SecaoExiste(secao))
            throw ERUDiDFeException(u"Sessão "_s + entreAspas(secao)
                                    + u", não encontrada no arquivo "_s + recurso);
        const QString proxima = m_iniParams.Valor(secao, u"Usar"_s);
        if (proxima.isEmpty())
            throw ERUDiDFeException(u"URL para o serviço "_s + entreAspas(NomeServico)
                                    + u" não encontrada na sessão "_s + entreAspas(secao)
                                    + u" no arquivo "_s + recurso);
        secao = proxima;
        lerSecao(secao, NomeServico, Versao, versaoLida, URL, Servico, SoapAction);
    }

    if (const QString schema = NomeSchemaDoServico(NomeServico); !schema.isEmpty()) {
        double versaoSchema = Versao;
        LocalizarSchema(schema, versaoSchema);
        if (versaoSchema > 0)
            versaoLida = versaoSchema;
    }
    if (versaoLida > 0)
        Versao = versaoLida;
}

void TRUDiDFe::LerServicoDeParams(const QString &ModeloDFe, const QString &UF,
                                  TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                                  double &Versao, QString &URL)
{
    QString servico;
    QString soapAction;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, soapAction);
}

double TRUDiDFe::LerVersaoDeParams(const QString &ModeloDFe, const QString &UF,
                                   TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                                   double VersaoBase)
{
    return lerVersaoEURL(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).first;
}

QString TRUDiDFe::LerURLDeParams(const QString &ModeloDFe, const QString &UF,
                                 TpcnTipoAmbiente TipoAmbiente, const QString &NomeServico,
                                 double VersaoBase)
{
    return lerVersaoEURL(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).second;
}

std::pair<double, QString> TRUDiDFe::lerVersaoEURL(const QString &ModeloDFe, const QString &UF,
                                                   TpcnTipoAmbiente TipoAmbiente,
                                                   const QString &NomeServico, double VersaoBase)
{
    std::pair<double, QString> resultado{VersaoBase, QString()};
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, resultado.first,
                       resultado.second);
    return resultado;
}
