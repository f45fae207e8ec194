#include "shell/printing/UTelaImp.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/ui/EscolhaArquivo.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "shell/printing/UConfigImp.h"
#include "shell/printing/UPrintFast.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

template <class T> T *criaTelaImp(QWidget *pPai, const QString &pNome, const QString &pTexto = {})
{
    auto *controle = new T(pTexto, pPai);
    controle->setObjectName(pNome);
    return controle;
}

} // namespace

TTelaImp::TTelaImp(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , m_conexao(pConexao)
    , BtImprimir(criaTelaImp<QPushButton>(this, u"BtImprimir"_s, u"&Imprimir"_s))
    , BtConfigurar(criaTelaImp<QPushButton>(this, u"BtConfigurar"_s, u"C&onfigurar"_s))
    , BtVisualizar(criaTelaImp<QPushButton>(this, u"BtVisualizar"_s, u"&Visualizar"_s))
    , BtArqPag(criaTelaImp<QPushButton>(this, u"BtArqPag"_s, u"&Arquivo/Pag(s)"_s))
    , BtCancelar(criaTelaImp<QPushButton>(this, u"BtCancelar"_s, u"&Cancelar"_s))
    , GroupBox1(criaTelaImp<QGroupBox>(this, u"GroupBox1"_s, u"Intervalo de Páginas"_s))
    , pgTodas(criaTelaImp<QRadioButton>(GroupBox1, u"pgTodas"_s, u"&Todas"_s))
    , pgPaginas(criaTelaImp<QRadioButton>(GroupBox1, u"pgPaginas"_s, u"Pá&ginas:"_s))
    , edPaginas(criaTelaImp<QLineEdit>(GroupBox1, u"edPaginas"_s))
    , GroupBox2(criaTelaImp<QGroupBox>(this, u"GroupBox2"_s, u"Arquivo"_s))
    , cbSalvarArq(criaTelaImp<QCheckBox>(GroupBox2, u"cbSalvarArq"_s,
                                         u"&Salvar Arquivo p/ imprimir posteriormente"_s))
    , edSalvarArq(criaTelaImp<QLineEdit>(GroupBox2, u"edSalvarArq"_s))
    , btMostrarArq1(criaTelaImp<QPushButton>(GroupBox2, u"btMostrarArq1"_s, u"..."_s))
    , cbImprimirArq(
          criaTelaImp<QCheckBox>(GroupBox2, u"cbImprimirArq"_s, u"Im&primir um Arquivo já salvo"_s))
    , edImprimirArq(criaTelaImp<QLineEdit>(GroupBox2, u"edImprimirArq"_s))
    , btMostrarArq2(criaTelaImp<QPushButton>(GroupBox2, u"btMostrarArq2"_s, u"..."_s))
{
    setObjectName(u"TelaImp"_s);
    setWindowTitle(u"Você Deseja?"_s);
    auto *botoes = new QHBoxLayout;
    for (auto *botao : {BtImprimir, BtConfigurar, BtVisualizar, BtArqPag, BtCancelar})
        botoes->addWidget(botao);
    auto *paginas = new QGridLayout(GroupBox1);
    paginas->addWidget(pgTodas, 0, 0);
    paginas->addWidget(pgPaginas, 1, 0);
    paginas->addWidget(edPaginas, 1, 1);
    auto *ajuda = new QLabel(
        u"Separe com ponto-e-vírgula os números e/ou intervalos de páginas a serem impressos.  Ex.: 1;3;5-12;4"_s,
        GroupBox1);
    ajuda->setObjectName(u"Label1"_s);
    ajuda->setWordWrap(true);
    paginas->addWidget(ajuda, 2, 0, 1, 2);
    auto *arquivos = new QGridLayout(GroupBox2);
    arquivos->addWidget(cbSalvarArq, 0, 0, 1, 2);
    arquivos->addWidget(edSalvarArq, 1, 0);
    arquivos->addWidget(btMostrarArq1, 1, 1);
    arquivos->addWidget(cbImprimirArq, 2, 0, 1, 2);
    arquivos->addWidget(edImprimirArq, 3, 0);
    arquivos->addWidget(btMostrarArq2, 3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);

    connect(BtVisualizar, &QPushButton::clicked, this, [this] { escolhe(u"V"_s); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { escolhe(u"I"_s); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        m_opcao = u"C"_s;
        close();
    });
    connect(BtConfigurar, &QPushButton::clicked, this, [this] {
        TConfigImp configuracao(m_conexao, MNomeForm, this);
        configuracao.exec();
    });
    connect(BtArqPag, &QPushButton::clicked, this, [this] { BtArqPagClick(); });
    connect(pgTodas, &QRadioButton::clicked, this, [this] { edPaginas->clear(); });
    connect(pgPaginas, &QRadioButton::clicked, this, [this] { edPaginas->setFocus(); });
    connect(edPaginas, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        (pTexto.isEmpty() ? pgTodas : pgPaginas)->setChecked(true);
    });
    connect(edPaginas, &QLineEdit::editingFinished, this, [this] { edPaginasExit(); });
    connect(cbSalvarArq, &QCheckBox::clicked, this,
            [this] { marcaArquivo(cbSalvarArq, cbImprimirArq, edImprimirArq); });
    connect(cbImprimirArq, &QCheckBox::clicked, this,
            [this] { marcaArquivo(cbImprimirArq, cbSalvarArq, edSalvarArq); });
    connect(btMostrarArq1, &QPushButton::clicked, this,
            [this] { mostraArquivo(edSalvarArq, u"S"_s); });
    connect(btMostrarArq2, &QPushButton::clicked, this,
            [this] { mostraArquivo(edImprimirArq, u"I"_s); });
    connect(edSalvarArq, &QLineEdit::editingFinished, this,
            [this] { edArquivoExit(edSalvarArq, cbSalvarArq, u"S"_s); });
    connect(edImprimirArq, &QLineEdit::editingFinished, this,
            [this] { edArquivoExit(edImprimirArq, cbImprimirArq, u"I"_s); });
}

void TTelaImp::showEvent(QShowEvent *pEvento)
{
    FormShow();
    FormActivate();
    QDialog::showEvent(pEvento);
}

void TTelaImp::FormActivate()
{
    BtConfigurar->setEnabled(!MFastReport);
    if (funcoes::ContadorFAbCotaMat > 0)
        MNomeForm = u"FAbCotaMat"_s;
    MNomeForm = MNomeForm.left(8);
    if (MNomeForm.isEmpty())
        if (const QWidget *filha = funcoes::FilhaAtivaPrincipal())
            MNomeForm = filha->objectName().left(8);
    if (!funcoes::NomeFormImpressao.isEmpty())
        MNomeForm = funcoes::NomeFormImpressao;

    TQueryBdeDbExpress relatorP(m_conexao);
    relatorP.SQL(funcoes::SqlConfigRelatorP());
    const QString sistema = Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
    if (!funcoes::AbreConfigLocalOuPadrao(relatorP, sistema, MNomeForm))
        TMessageUtil::Informacao(
            u"Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo."_s);

    if (funcoes::ControlaConfigImpressao
        && funcoes::VerificaCampoExiste(m_conexao, u"PARACAD"_s, u"CONFIGURAR"_s)) {
        TQueryBdeDbExpress paraCad(m_conexao);
        paraCad.SQL(u"Select Configurar From ParaCad"_s);
        paraCad.Open();
        const bool bloqueado = !paraCad.IsEmpty() && paraCad.Fields(0).AsString() == u"S"_s;
        BtConfigurar->setEnabled(!MFastReport && !bloqueado);
    }
}

void TTelaImp::FormShow()
{
    m_opcao.clear();
    GroupBox1->setVisible(false);
    GroupBox2->setVisible(false);
    for (auto *caixa : {cbSalvarArq, cbImprimirArq})
        caixa->setChecked(false);
    for (auto *edit : {edSalvarArq, edImprimirArq})
        edit->clear();
    for (QWidget *controle :
         std::initializer_list<QWidget *>{edSalvarArq, edImprimirArq, btMostrarArq1, btMostrarArq2})
        controle->setEnabled(false);
    pgTodas->setChecked(true);
    edPaginas->setText(MIntervaloIni);
    if (!MIntervaloIni.isEmpty())
        pgPaginas->setChecked(true);
    BtArqPag->setEnabled(!MFastReport);
}

void TTelaImp::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        m_opcao = u"C"_s;
        close();
        return;
    }
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}

void TTelaImp::closeEvent(QCloseEvent *pEvento)
{
    if (m_opcao.isEmpty())
        m_opcao = u"C"_s;
    MIntervaloIni.clear();
    MNomeForm.clear();
    QDialog::closeEvent(pEvento);
}

void TTelaImp::escolhe(const QString &pOpcao)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_opcao = pOpcao;
    PPropriedadesImp();
    QApplication::restoreOverrideCursor();
    close();
}

void TTelaImp::PPropriedadesImp()
{
    funcoes::PaginasImpressao.clear();
    funcoes::ArquivoPaginas.clear();
    funcoes::TodasPaginas = true;
    funcoes::ImprimeArquivoSalvo = false;
    if (pgPaginas->isChecked())
        funcoes::PaginasImpressao = edPaginas->text();
    if (!edPaginas->text().isEmpty())
        funcoes::TodasPaginas = pgTodas->isChecked();
    if (cbSalvarArq->isChecked() && !edSalvarArq->text().trimmed().isEmpty())
        funcoes::ArquivoPaginas = edSalvarArq->text().trimmed();
    if (cbImprimirArq->isChecked() && !edImprimirArq->text().trimmed().isEmpty()) {
        funcoes::ArquivoPaginas = edImprimirArq->text().trimmed();
        funcoes::ImprimeArquivoSalvo = true;
    }
}

void TTelaImp::BtArqPagClick()
{
    const bool abrir = !GroupBox1->isVisible();
    GroupBox1->setVisible(abrir);
    GroupBox2->setVisible(abrir);
    if (abrir)
        cbSalvarArq->setFocus();
    adjustSize();
}

void TTelaImp::edPaginasExit()
{
    if (edPaginas->text().isEmpty()) {
        pgTodas->setChecked(true);
        return;
    }
    if (pgTodas->hasFocus())
        return;
    TPrintFast normalizador;
    normalizador.SetPages(edPaginas->text());
    if (normalizador.Pages.isEmpty()) {
        edPaginas->clear();
        TMessageUtil::Alerta(u"Intervalo de páginas inválido!"_s, edPaginas);
    }
}

void TTelaImp::marcaArquivo(QCheckBox *pMarcado, QCheckBox *pOutro, QLineEdit *pOutroEdit)
{
    QLineEdit *edit = pMarcado == cbSalvarArq ? edSalvarArq : edImprimirArq;
    QPushButton *botao = pMarcado == cbSalvarArq ? btMostrarArq1 : btMostrarArq2;
    QPushButton *outroBotao = pMarcado == cbSalvarArq ? btMostrarArq2 : btMostrarArq1;
    const bool marcado = pMarcado->isChecked();
    edit->setEnabled(marcado);
    botao->setEnabled(marcado);
    if (marcado) {
        // The two choices exclude each other.
        pOutro->setChecked(false);
        pOutroEdit->clear();
        pOutroEdit->setEnabled(false);
        outroBotao->setEnabled(false);
        edit->setFocus();
    } else {
        edit->clear();
    }
}

void TTelaImp::mostraArquivo(QLineEdit *pEdit, const QString &pOpcao)
{
    QString arquivo;
    if (pOpcao == u"S"_s) {
        TEscolhaArquivoSalvar escolha;
        escolha.titulo = u"Indique o local e digite o nome do arquivo a ser salvo."_s;
        escolha.filtro = u"*.txt (*.txt)"_s;
        escolha.extensaoPadrao = u"txt"_s;
        arquivo = escolheArquivoSalvar(this, escolha);
    } else {
        arquivo = QFileDialog::getOpenFileName(
            this, u"Selecione o arquivo que deve ser impresso."_s, {}, u"*.txt (*.txt)"_s);
    }
    if (arquivo.isEmpty())
        return;
    pEdit->setText(arquivo);
    if (!FValidaArquivo(pEdit, pOpcao))
        pEdit->clear();
}

void TTelaImp::edArquivoExit(QLineEdit *pEdit, QCheckBox *pCaixa, const QString &pOpcao)
{
    if (!FValidaArquivo(pEdit, pOpcao)) {
        pEdit->clear();
        pEdit->setFocus();
        return;
    }
    pEdit->setText(pEdit->text().trimmed());
    if (pEdit->text().isEmpty())
        pCaixa->setChecked(false);
}

bool TTelaImp::FValidaArquivo(QLineEdit *pEdit, const QString &pOpcao)
{
    const QString nome = pEdit->text().trimmed();
    if (nome.isEmpty())
        return true;
    QFileInfo arquivo(nome);
    if (arquivo.suffix().toUpper() != u"TXT"_s) {
        TMessageUtil::Alerta(u"Os Arquivos devem ser do Tipo Texto (.txt)!"_s, pEdit);
        const QString base = arquivo.suffix().isEmpty()
                                 ? nome
                                 : nome.left(nome.size() - arquivo.suffix().size() - 1);
        pEdit->setText(base + u".txt"_s);
        arquivo.setFile(pEdit->text());
    }
    if (!arquivo.absoluteDir().exists()) {
        TMessageUtil::Alerta(
            u"Nome de arquivo inválido!\rVerifique se o caminho informado existe."_s, pEdit);
        return false;
    }
    if (arquivo.exists() && pOpcao == u"S"_s) {
        if (TMessageUtil::Pergunta(u"Arquivo já existente. Deseja substituí-lo ?"_s))
            pgTodas->setFocus();
        else
            edSalvarArq->clear();
        return true;
    }
    if (!arquivo.exists() && pOpcao == u"I"_s) {
        TMessageUtil::Alerta(u"Este arquivo não existe no diretório atual!"_s, pEdit);
        return false;
    }
    return true;
}
