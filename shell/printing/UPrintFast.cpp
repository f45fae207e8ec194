#include "shell/printing/UPrintFast.h"

#include "core/ui/uMessageUtil.h"
#include "platform/CodePage850.h"
#include "platform/Processo.h"
#include "platform/Relogio.h"
#include "shell/printing/UPFPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Every control sequence a model has: the style roles in their order, then eject and page length.
constexpr int kSequencias = 14;
constexpr int kEjeta = 12;

QString esc(const char *pTexto)
{
    return QChar(0x1B) + QString::fromLatin1(pTexto);
}
QString bytes(std::initializer_list<int> pBytes)
{
    QString s;
    for (const int b : pBytes)
        s += QChar(b);
    return s;
}

using TSequencias = std::array<QString, kSequencias>;

TSequencias sequenciasEpson()
{
    return {bytes({0x0F}),
            bytes({0x12}),
            esc("M") + QChar(0x0F),
            esc("P"),
            esc("M"),
            esc("P"),
            esc("E"),
            esc("F"),
            esc("W") + QChar(1),
            esc("W") + QChar(0),
            esc("0"),
            esc("2"),
            bytes({0x0C}),
            esc("C")};
}

TSequencias sequenciasDeskjet(const char *pCompr20)
{
    return {esc("(s16.67H"), esc("(s10H"), esc(pCompr20), esc("(s10H"), esc("(s12H"),
            esc("(s10H"),    esc("(s3B"),  esc("(s-3B"),  esc("(s3B"),  esc("(s-3B"),
            esc("(s1P"),     esc("(s0P"),  bytes({0x0C}), esc("C")};
}

TSequencias sequencias(TPrinterName pModelo)
{
    TSequencias s = sequenciasEpson();
    switch (pModelo) {
    case pfPadraoIBM:
    case pfEmiliaPS:
        s[2] = bytes({0x1E, 0x35});
        s[3] = bytes({0x1E, 0x30});
        s[4] = bytes({0x1E, 0x32});
        s[5] = bytes({0x1E, 0x30});
        if (pModelo == pfEmiliaPS) {
            s[6] = esc("g");
            s[7] = esc("h");
        }
        break;
    case pfDeskjet500:
        return sequenciasDeskjet("(s16.67H");
    case pfDeskjet600:
        return sequenciasDeskjet("(s20H");
    case pfRima:
        s[2] = bytes({0x1B, 0x5B, 0x05});
        s[3] = bytes({0x1B, 0x5B, 0x00});
        s[4] = bytes({0x1B, 0x5B, 0x02});
        s[5] = bytes({0x1B, 0x5B, 0x01});
        break;
    case pfBematech:
        s[0] = bytes({0x1D, 0xF9, 0x20, 0x00});
        s[kEjeta] = esc("i");
        break;
    case pfEpson9pinos:
    case pfEpsonStylusC2:
    case pfCanonBJC4000:
    case pfEpson24pinos:
        break;
    }
    return s;
}

// Control sequences hold bytes, kept one per character.
QByteArray bytesDaSequencia(const QString &pSequencia)
{
    return pSequencia.toLatin1();
}

QString pastaTemporaria()
{
    const QString pasta = QDir::tempPath() + u"/tarnovelisk-impressao"_s;
    QDir().mkpath(pasta);
    return pasta;
}

// A new empty file of a unique name in the temporary folder, so jobs never share a file.
QString arquivoUnico(const QString &pModelo)
{
    QTemporaryFile arquivo(pastaTemporaria() + u'/' + pModelo);
    arquivo.setAutoRemove(false);
    if (!arquivo.open())
        return {};
    return arquivo.fileName();
}

// A port naming a path prints to that file or device; any other name is a CUPS queue.
bool portaEhArquivo(const QString &pPorta)
{
    return pPorta.contains(u'/');
}

bool filaValida(const QString &pFila)
{
    static const QRegularExpression valida(u"^[^\\s/#-][^\\s/#]*$"_s);
    return pFila.isEmpty() || valida.match(pFila).hasMatch();
}

// "1;3;5-7;4" as 1, 3, 5, 6, 7, 4; none when the list is not valid.
std::optional<QList<int>> normalizaPaginas(const QString &pLista)
{
    QString texto = pLista.trimmed();
    static const QRegularExpression validos(u"^[0-9;-]*$"_s);
    if (texto.isEmpty() || !validos.match(texto).hasMatch())
        return std::nullopt;
    for (const auto &proibido : {u";;"_s, u"--"_s, u"-;"_s, u";-"_s})
        if (texto.contains(proibido))
            return std::nullopt;
    while (!texto.isEmpty() && !texto.front().isDigit())
        texto.remove(0, 1);
    QList<int> paginas;
    for (const QString &item : texto.split(u';', Qt::SkipEmptyParts)) {
        const QStringList faixa = item.split(u'-');
        bool okIni = false;
        bool okFim = true;
        const int inicio = faixa.at(0).toInt(&okIni);
        const int fim = faixa.size() > 1 ? faixa.at(1).toInt(&okFim) : inicio;
        // A range is refused when reversed, and when too long to be a real report.
        if (!okIni || !okFim || faixa.size() > 2 || fim < inicio || fim - inicio > 100000)
            return std::nullopt;
        for (int p = inicio; p <= fim; ++p)
            paginas.append(p);
    }
    return paginas;
}

} // namespace

TPrintFast::TPrintFast()
{
    NameFilePage = QDir::currentPath() + u"/filepage1.txt"_s;
}

TPrintFast::~TPrintFast()
{
    m_saida.close();
    // A job left unfinished takes its unnamed page file with it.
    if (m_paginasArquivo && m_delFilePage) {
        m_paginasArquivo->SaveFile();
        m_paginasArquivo->DeleteFile();
    }
    if (!m_arquivoTemp.isEmpty())
        QFile::remove(m_arquivoTemp);
}

QString TPrintFast::Conteudo() const
{
    if (m_preview)
        return m_preview->Linhas().join(u"\r\n"_s);
    if (ForcarGuardarConteudo)
        return m_conteudo.join(u"\r\n"_s);
    return {};
}

void TPrintFast::SetPages(const QString &pPages)
{
    Pages.clear();
    m_paginas = normalizaPaginas(pPages).value_or(QList<int>());
    for (const int p : std::as_const(m_paginas))
        Pages += QString::number(p) + u';';
}

bool TPrintFast::PaginaSelecionada(int pPagina) const
{
    if (AllPages || Pages.isEmpty())
        return true;
    // Pages given straight by the configuration are read as the dialog's list.
    const QList<int> paginas =
        m_paginas.isEmpty() ? normalizaPaginas(Pages).value_or(QList<int>()) : m_paginas;
    return paginas.contains(pPagina);
}

QString TPrintFast::Sequencia(TEstiloImpressao pEstilo) const
{
    return sequencias(PrinterName).at(static_cast<int>(pEstilo));
}

bool TPrintFast::abreSaida()
{
    m_saidaNaFila = false;
    QString destino = m_arquivoTemp;
    if (!usaPreview() && !PrinterTermic && portaEhArquivo(PrinterPort))
        destino = PrinterPort;
    else if (!usaPreview()) {
        if (!filaValida(PrinterPort))
            return false;
        m_saidaNaFila = true;
    }
    m_saida.setFileName(destino);
    // Unbuffered: every piece reaches the port as the report writes it.
    return m_saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

bool TPrintFast::PortaValida(const QString &pPorta)
{
    return portaEhArquivo(pPorta) || filaValida(pPorta);
}

bool TPrintFast::IniciaImpr(TFbConexao &pConexao)
{
    // The preview saves the report's fonts and zoom through it.
    m_conexao = &pConexao;
    return IniciaImpr();
}

bool TPrintFast::IniciaImpr()
{
    if (QtLines < 1)
        QtLines = 60;
    m_preview.reset();
    if (usaPreview())
        m_preview = std::make_unique<TPFPreview>(nullptr, this, m_conexao);
    m_dataHora = Relogio::agora().toString(u"dd/MM/yyyy hh:mm:ss"_s);
    m_delFilePage = NameFilePage.isEmpty() && !PrintFileSaved;
    m_arquivoTemp = arquivoUnico(u"trabalho-XXXXXX.prn"_s);
    if (m_arquivoTemp.isEmpty())
        TMessageUtil::Informacao(
            u"Atenção!!! O sistema está tentando criar os arquivos utilizados pela impressora em um Diretório Inválido !\rVerifique se a pasta \"%1\" existe em sua unidade local."_s
                .arg(pastaTemporaria()));
    m_algoImpresso = false;
    if (!GerarRelatorioMemoria && !abreSaida()) {
        TMessageUtil::Alerta(u"Impressora sendo utilizada ou não pronta."_s);
        return false;
    }
    m_linhaAtual.clear();
    m_conteudo.clear();
    m_colunaAtual = 0;
    m_pCol = 0;
    PageNumber = HeaderData.FirstPage;
    LineNumber = 0;
    m_primeiraPagina = true;
    m_paginasArquivo = std::make_unique<TFilePage>();
    if (!GerarRelatorioMemoria && !PrintFileSaved) {
        const QString nome =
            NameFilePage.isEmpty() ? arquivoUnico(u"paginas-XXXXXX.txt"_s) : NameFilePage;
        m_paginasArquivo->SetFileName(nome);
        if (!m_paginasArquivo->CriaFile()) {
            TMessageUtil::Informacao(
                u"Atenção !!! Não conseguiu criar o arquivo que permite a seleção das páginas a serem impressas. "_s);
            m_paginasArquivo.reset();
        }
    }
    return true;
}

void TPrintFast::escreve(const QByteArray &pBytes)
{
    if (GerarRelatorioMemoria || !m_saida.isOpen())
        return;
    m_saida.write(pBytes);
}

void TPrintFast::ImprComo(const QString &pEfeito)
{
    if (Windows.PrintForWindows)
        return;
    escreve(bytesDaSequencia(pEfeito));
}

void TPrintFast::disparaNovaPagina()
{
    if (m_inBeforeNewPage || LineNumber != 0 || !OnBeforeNewPage)
        return;
    m_inBeforeNewPage = true;
    if (!PageHeader)
        LineNumber = 1;
    const int antes = PageNumber;
    try {
        OnBeforeNewPage(*this, PageNumber);
    } catch (...) {
        m_inBeforeNewPage = false;
        throw;
    }
    m_inBeforeNewPage = false;
    if (m_automatico && PrintFileSaved)
        PageNumber = antes;
}

void TPrintFast::registraLinha(const QString &pLinha)
{
    const QString linha = pLinha.trimmed().isEmpty() ? u" "_s : pLinha;
    if (m_preview)
        m_preview->AdicionaLinha(linha);
    if (ForcarGuardarConteudo || UtilizarFastReport)
        m_conteudo.append(linha);
}

void TPrintFast::ImprString(const QString &pEfeito, const QString &pTexto, bool pFimLinha,
                            int pColuna)
{
    disparaNovaPagina();
    if (PageHeader && LineNumber == 0)
        Cabec();
    const QString espacos(std::max(0, pColuna - m_colunaAtual), u' ');
    QByteArray peca = Windows.PrintForWindows ? QByteArray() : bytesDaSequencia(pEfeito);
    peca += espacos.toLatin1() + ConvASC(pTexto);
    m_linhaAtual += espacos + pTexto;
    m_colunaAtual = pColuna + int(pTexto.size());
    const bool selecionada = PaginaSelecionada(PageNumber);
    if (!pFimLinha) {
        if (selecionada)
            escreve(peca);
        m_pCol = static_cast<unsigned char>(std::min<qsizetype>(peca.size(), 255));
        return;
    }
    if (selecionada) {
        if (!GerarRelatorioMemoria) {
            escreve(peca + "\r\n");
            m_algoImpresso = true;
            if (m_paginasArquivo)
                m_paginasArquivo->WriteLine(PageNumber, LineNumber, m_linhaAtual);
        }
        registraLinha(m_linhaAtual);
    }
    ++LineNumber;
    m_linhaAtual.clear();
    m_colunaAtual = 0;
    m_pCol = 0;
    if (PageHeader)
        Cabec();
}

void TPrintFast::linhaCabecalho(const QString &pEsquerda, const QString &pCentro,
                                const QString &pDireita)
{
    ImprString({}, pEsquerda, false, 0);
    ImprString({}, pCentro, false, PageWidth / 2 - int(pCentro.size()) / 2);
    ImprString({}, pDireita, true, PageWidth - int(pDireita.size()));
    ++LinesHeader;
}

void TPrintFast::imprimeColunas(const QString &pCabecalho)
{
    const QStringList itens = pCabecalho.split(u';');
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const QString &item = itens.at(i);
        const qsizetype virgula = item.indexOf(u',');
        const QString texto = virgula < 0 ? item : item.left(virgula);
        const int coluna = virgula < 0 ? 0 : item.mid(virgula + 1).trimmed().toInt();
        ImprString({}, texto, i == itens.size() - 1, coluna);
    }
    ++LinesHeader;
}

void TPrintFast::Cabec()
{
    if (LineNumber != 0 && LineNumber <= QtLines)
        return;
    if (LineNumber > QtLines) {
        Ejeta();
        disparaNovaPagina();
    } else if (!m_primeiraPagina) {
        Ejeta();
    }
    LinesHeader = 0;
    ++LineNumber;
    const THeaderData &h = HeaderData;
    if (h.PrintDateTime)
        ImprString({}, m_dataHora, false, 0);
    ImprString({}, h.Title1, !h.PrintPageNumber, PageWidth / 2 - int(h.Title1.size()) / 2);
    if (h.PrintPageNumber) {
        ImprString({}, u"Página:"_s, false, PageWidth - 12);
        ImprString({}, QString::number(PageNumber).rightJustified(4, u'0'), true, PageWidth - 4);
    }
    ++LinesHeader;
    linhaCabecalho(h.Left2, h.Title2, h.Right2);
    if (!(h.Left3 + h.Title3 + h.Right3).isEmpty())
        linhaCabecalho(h.Left3, h.Title3, h.Right3);
    if (!(h.Left4 + h.Title4 + h.Right4).isEmpty())
        linhaCabecalho(h.Left4, h.Title4, h.Right4);
    if (!(h.ColHeader1 + h.ColHeader2 + h.ColHeader3).isEmpty()) {
        ImprString({}, {}, true, 0);
        ++LinesHeader;
        for (const QString *cabecalho : {&h.ColHeader1, &h.ColHeader2, &h.ColHeader3})
            if (!cabecalho->isEmpty())
                imprimeColunas(*cabecalho);
    }
    ImprString({}, Repete(u'-', PageWidth), true, 0);
    ++LinesHeader;
    m_primeiraPagina = false;
}

void TPrintFast::Ejeta()
{
    if (PaginaSelecionada(PageNumber)) {
        if ((!PrintFileSaved || m_automatico) && !GerarRelatorioMemoria)
            escreve(bytesDaSequencia(sequencias(PrinterName).at(kEjeta)));
        const bool guarda = usaPreview() || ForcarGuardarConteudo || UtilizarFastReport;
        if (!PrintFileSaved && guarda) {
            // Every page of the preview gets the same number of lines.
            while (LineNumber <= QtLines) {
                registraLinha(u" "_s);
                ++LineNumber;
            }
        }
    }
    ++PageNumber;
    LineNumber = 0;
    m_primeiraPagina = true;
}

void TPrintFast::MostraPreview(TPFPreview &pPreview)
{
    pPreview.exec();
}

bool TPrintFast::EnviaFila(const QString &pFila, const QString &pArquivo)
{
    const QString lp = QStandardPaths::findExecutable(u"lp"_s);
    if (lp.isEmpty())
        return false;
    QStringList argumentos{u"-s"_s, u"-o"_s, u"raw"_s};
    if (!pFila.isEmpty())
        argumentos << u"-d"_s << pFila;
    argumentos << u"--"_s << pArquivo;
    Processo::TOpcoesExecucao opcoes;
    opcoes.tempoLimiteMs = 60000;
    const auto resultado = Processo::executa(lp, argumentos, opcoes);
    return resultado.iniciou && resultado.saidaNormal && resultado.codigoSaida == 0;
}

void TPrintFast::encerraPreview()
{
    TPFPreview &preview = *m_preview;
    preview.Path = m_arquivoTemp;
    preview.NumLinhas = QtLines;
    preview.NumColunas = PageWidth;
    preview.FWin = PrintFileSaved ? Windows.PrintForWindows : EstiloWindowsAtivo;
    preview.Paisagem = Paisagem;
    preview.Orientation = Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
    preview.UtilizarFastReport = UtilizarFastReport;
    preview.OrientacaoPagina = preview.Orientation;
    preview.TamanhoFonte = TamFonteWin;
    preview.NomeFonte = NomeFonte;
    preview.EstiloFonte = EstiloFonte;
    preview.RelatorioVazio = preview.Linhas().join(QString()).trimmed().isEmpty();
    preview.SetPrintFileSaved(PrintFileSaved);
    preview.PrinterPort = PrinterPort;
    preview.PrinterName = PrinterName;
    preview.PConcluiStatus();
    MostraPreview(preview);
    m_preview.reset();
    QFile::remove(m_arquivoTemp);
}

void TPrintFast::entregaSaida()
{
    if (!m_saidaNaFila || GerarRelatorioMemoria)
        return;
    if (m_algoImpresso && !EnviaFila(PrinterPort, m_arquivoTemp))
        TMessageUtil::Alerta(u"Impressora sendo utilizada ou não pronta."_s);
    QFile::remove(m_arquivoTemp);
}

void TPrintFast::FimImpr()
{
    m_saida.close();
    if (!PrintFileSaved && m_paginasArquivo)
        m_paginasArquivo->SaveFile();
    if (!GerarRelatorioMemoria && !m_algoImpresso)
        TMessageUtil::Informacao(
            u"Nada foi impresso: o relatório não tem linhas nas páginas escolhidas."_s);
    if (m_preview)
        encerraPreview();
    else
        entregaSaida();
    if (m_delFilePage && m_paginasArquivo)
        m_paginasArquivo->DeleteFile();
    m_paginasArquivo.reset();
    QFile::remove(m_arquivoTemp);
}

void TPrintFast::PPrintFileSaved()
{
    m_automatico = true;
    const auto fim = qScopeGuard([this] {
        m_automatico = false;
        PrintFileSaved = false;
    });
    TFilePage salvo;
    salvo.SetFileName(NameFilePage);
    if (!salvo.OpenFile()) {
        TMessageUtil::Informacao(
            u"Atenção !!! Não conseguiu abrir o arquivo que permite a seleção das páginas a serem impressas. "_s);
        m_saida.close();
        if (m_saidaNaFila || m_preview)
            QFile::remove(m_arquivoTemp);
        m_preview.reset();
        return;
    }
    const int total = salvo.TotNumPages();
    for (PageNumber = 1; PageNumber <= total;) {
        QString texto;
        if (!PaginaSelecionada(PageNumber) || !salvo.ReadPage(PageNumber, texto)) {
            ++PageNumber;
            continue;
        }
        escreve(ConvASC(texto));
        m_algoImpresso = m_algoImpresso || !GerarRelatorioMemoria;
        if (m_preview)
            for (const QString &linha : texto.split(u"\r\n"_s, Qt::SkipEmptyParts))
                m_preview->AdicionaLinha(linha);
        Ejeta();
        disparaNovaPagina();
    }
    FimImpr();
}

void TPrintFast::ApagaArquivosTemp()
{
    m_saida.close();
    if (!m_arquivoTemp.isEmpty())
        QFile::remove(m_arquivoTemp);
    if (m_paginasArquivo) {
        m_paginasArquivo->SaveFile();
        m_paginasArquivo->DeleteFile();
        m_paginasArquivo->SetFileError(true);
    }
    if (portaEhArquivo(PrinterPort) && QFileInfo(PrinterPort).isFile())
        QFile::remove(PrinterPort);
}

void TPrintFast::Go(int pLin, int pCol)
{
    const int diferenca = pLin - LineNumber;
    if (diferenca < 0) {
        Ejeta();
        disparaNovaPagina();
        for (int i = 0; i < pLin; ++i)
            ImprString({}, {}, true, 0);
    } else {
        for (int i = 0; i < diferenca; ++i)
            ImprString({}, {}, true, 0);
    }
    m_colunaGo = pCol;
}

void TPrintFast::Print(const QString &pTexto)
{
    ImprString({}, pTexto.left(255), false, m_colunaGo);
}

void TPrintFast::Say(int pLin, int pCol, const QString &pTexto)
{
    Go(pLin, pCol);
    Print(pTexto);
}

QString TPrintFast::Repete(QChar pCaractere, int pQuantidade)
{
    return pQuantidade > 0 ? QString(pQuantidade, pCaractere) : QString();
}

QByteArray TPrintFast::ConvASC(const QString &pTexto)
{
    return CodePage850::ParaImpressora(pTexto);
}
